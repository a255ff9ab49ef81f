// kelvo-updater: services the processor through its USB serial port.
#include "app/DialogPrompter.h"
#include "app/XMainForm.h"
#include "link/AppTitle.h"
#include "presets/ui/PresetManager.h"
#include "session/ProcessorSession.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QPushButton>

#include <exception>

int main(int argc, char **argv)
{
  QApplication app(argc, argv);
  // No display name: the window system would append it to every caption, and the captions
  // are to read exactly as configured.
  QApplication::setApplicationName(QStringLiteral("kelvo-updater"));

  QCommandLineParser parser;
  parser.setApplicationDescription(applicationTitle());
  parser.addHelpOption();
  parser.addOption({QStringLiteral("port"),
                    QStringLiteral("Also list this port (repeatable); pseudo-terminals are not "
                                   "found otherwise."),
                    QStringLiteral("PATH")});
  parser.process(app);

  try {
    DialogPrompter prompter;
    TMainForm::Setup setup;
    setup.namedPorts = parser.values(QStringLiteral("port"));
    TMainForm mainForm(prompter, setup);
    prompter.setParent(&mainForm);
    PresetManager presets(mainForm.session(), prompter);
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
