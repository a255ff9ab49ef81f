// kelvo-updater: services the processor through its USB serial port.
#include "app/AppTitle.h"
#include "app/DialogPrompter.h"
#include "app/PresetManager.h"
#include "app/XMainForm.h"
#include "session/ProcessorSession.h"
#include "settings/DeviceSettings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QPushButton>

#include <exception>
#include <version/ProgramVersion.h>

namespace {

void describe(QCommandLineParser &parser)
{
  parser.setApplicationDescription(
      QStringLiteral("Kelvo updater: firmware update, Global Presets, connection test and PIN "
                     "reset for the processor on a USB serial port.\n"
                     "The same work from a terminal: kelvo-cli. Logs: right-click in the main "
                     "window and choose \"View logs…\", or press Ctrl+L in any of its windows; "
                     "\"Save support log…\" there writes the session's record for support. "
                     "Trace on stderr: QT_LOGGING_RULES=\"kelvo.*.debug=true\".\n"
                     "Exit status: 0 closed normally, 1 a start-up error; the program also ends "
                     "by itself when the connected processor's port disappears: status 0, or 1 "
                     "when an update was cut short."));
  parser.addHelpOption();
  parser.addOption(programVersionOption());
  parser.addOption({QStringLiteral("port"),
                    QStringLiteral("Also list this port (repeatable): a pseudo-terminal, which "
                                   "is not found otherwise, or a port on a serial server, "
                                   "rfc2217://HOST:PORT or socket://HOST:PORT."),
                    QStringLiteral("PATH")});
}

} // namespace

int main(int argc, char **argv)
{
  QCoreApplication::setApplicationName(QStringLiteral("kelvo-updater"));
  QCoreApplication::setApplicationVersion(programVersion());
  if (answeredWithoutDisplay(argc, argv, describe))
    return 0;
  QApplication app(argc, argv);

  QCommandLineParser parser;
  describe(parser);
  parser.process(app);

  try {
    DialogPrompter prompter;
    TMainForm::Setup setup;
    setup.namedPorts = parser.values(QStringLiteral("port"));
    TMainForm mainForm(prompter, setup);
    prompter.setParent(&mainForm);
    PresetManager presets(mainForm.session(), prompter);
    presets.useSettings(DeviceSettings(setup.config.iniPath()));
    presets.window().setLogOpener([&] {
      mainForm.logWindow()->show();
      mainForm.logWindow()->raise();
    });
    QObject::connect(mainForm.presetSaveLoadBtn(), &QPushButton::clicked, &mainForm,
                     [&] { presets.presetSaveLoadBtnClick(); });
    // Closing the main window ends the program, the preset manager included.
    QObject::connect(&mainForm, &TMainForm::closing, &mainForm, [&] { presets.window().close(); });
    // Losing the processor's port ends this instance only.
    QObject::connect(
        &mainForm, &TMainForm::endProgram, &app, [](int status) { QCoreApplication::exit(status); },
        Qt::QueuedConnection);
    mainForm.show();
    return app.exec();
  } catch (const std::exception &e) {
    QMessageBox::critical(nullptr, applicationTitle(), QString::fromLocal8Bit(e.what()));
  } catch (...) {
    QMessageBox::critical(nullptr, applicationTitle(), QString());
  }
  return 1;
}
