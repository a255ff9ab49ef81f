// kelvo-updater: services the processor through its USB serial port.
#include "app/AppTitle.h"
#include "app/DialogPrompter.h"
#include "app/PresetManager.h"
#include "app/XMainForm.h"
#include "i18n/LanguageChoice.h"
#include "i18n/Translators.h"
#include "session/ProcessorSession.h"
#include "settings/DeviceSettings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <exception>
#include <version/ProgramVersion.h>

namespace {

// Handed to answeredWithoutDisplay() and run again on main's own parser, so both work from one
// option list. The texts are translated when this runs, so the language has to be installed before
// the call.
void describe(QCommandLineParser &parser)
{
  parser.setApplicationDescription(QCoreApplication::translate(
      "kelvo-updater", "Kelvo updater: firmware update, Global Presets, connection test and PIN "
                       "reset for the processor on a USB serial port.\n"
                       "The same work from a terminal: kelvo-cli. Logs: right-click in the main "
                       "window and choose \"View logs…\", or press Ctrl+L in any of its windows; "
                       "\"Save support log…\" there writes the session's record for support. "
                       "Trace on stderr: QT_LOGGING_RULES=\"kelvo.*.debug=true\".\n"
                       "When the connected processor's port disappears, the window stays, tells "
                       "what was cut short and opens the processor again once it is back; with "
                       "quitWhenPortLost=true in [settings] of config.ini it ends instead.\n"
                       "Exit status: 0 closed normally, 1 a start-up error; with "
                       "quitWhenPortLost, 0 when the port disappeared, 1 when an update was cut "
                       "short."));
  parser.addHelpOption();
  parser.addOption(programVersionOption());
  parser.addOption(
      {QStringLiteral("port"),
       QCoreApplication::translate("kelvo-updater",
                                   "Also list this port (repeatable): a pseudo-terminal, which "
                                   "is not found otherwise, or a port on a serial server, "
                                   "rfc2217://HOST:PORT or socket://HOST:PORT."),
       QStringLiteral("PATH")});
  parser.addOption(LanguageChoice::option());
  // For the README's pictures of the window in each language.
  parser.addOption(
      {QStringLiteral("screenshot"),
       QCoreApplication::translate("kelvo-updater", "Save the window to FILE and quit."),
       QStringLiteral("FILE")});
}

// The language of --language, else of config.ini, else the system's, installed.
LanguageChoice speak(const QStringList &arguments)
{
  const LanguageChoice choice = LanguageChoice::choose(
      LanguageChoice::argument(arguments), DeviceSettings(ConfigFile::standard().iniPath()));
  translators::install(choice.code);
  return choice;
}

} // namespace

int main(int argc, char **argv)
{
  QCoreApplication::setApplicationName(QStringLiteral("kelvo-updater"));
  QCoreApplication::setApplicationVersion(programVersion());
  // Comes before QApplication, so a run that is answered here ends without constructing it. The
  // lambda puts off reading the arguments, because QCoreApplication::arguments() needs an
  // application object and none exists yet.
  if (answeredWithoutDisplay(argc, argv, describe, [] { speak(QCoreApplication::arguments()); }))
    return 0;
  QApplication app(argc, argv);
  // Has to come before describe(), which translates its texts at once. The result is kept because
  // its error line can only be shown once the window exists.
  const LanguageChoice language = speak(QCoreApplication::arguments());

  QCommandLineParser parser;
  describe(parser);
  // On an unknown option process() prints the error and ends the program itself, so the code below
  // sees only options that describe() added.
  parser.process(app);

  try {
    // Declared before the form, which keeps a reference to it: locals are destroyed in reverse
    // order, so the prompter outlives the form.
    DialogPrompter prompter;
    TMainForm::Setup setup;
    setup.namedPorts = parser.values(QStringLiteral("port"));
    TMainForm mainForm(prompter, setup);
    // The form needs the prompter in its constructor, so the prompter can get its parent only
    // afterwards.
    prompter.setParent(&mainForm);
    // Its questions go into the support log as the main window's do.
    PresetManager presets(mainForm.session(), mainForm.prompter());
    // The form took a copy of setup, so its config is still intact here and both use the same
    // locations.
    presets.useSettings(DeviceSettings(setup.config.iniPath()));
    // logWindow() makes the window on the first call and returns the same one later; raise()
    // brings one that is already open to the front.
    presets.window().setLogOpener([&] {
      mainForm.logWindow()->show();
      mainForm.logWindow()->raise();
    });
    QObject::connect(mainForm.presetSaveLoadBtn(), &QPushButton::clicked, &mainForm,
                     [&] { presets.presetSaveLoadBtnClick(); });
    // Closing the main window ends the program, the preset manager included.
    QObject::connect(&mainForm, &TMainForm::closing, &mainForm, [&] { presets.window().close(); });
    // With quitWhenPortLost, losing the processor's port ends this instance only.
    QObject::connect(
        &mainForm, &TMainForm::endProgram, &app, [](int status) { QCoreApplication::exit(status); },
        Qt::QueuedConnection);
    // A language that could not be had is told where the user looks first.
    if (!language.ok())
      mainForm.addInfo(language.errorLine());
    mainForm.show();
    if (parser.isSet(QStringLiteral("screenshot"))) {
      const QString file = parser.value(QStringLiteral("screenshot"));
      // The timer fires only inside exec() below, which gives the window 300 ms to be laid out and
      // painted. The file name is captured by value because this block has ended by then. The exit
      // status is 0 when the picture was saved, else 1.
      QTimer::singleShot(300, &mainForm, [&mainForm, file] {
        QCoreApplication::exit(mainForm.grab().save(file) ? 0 : 1);
      });
    }
    // A status from endProgram arrives through the queued connection while this loop runs; exit()
    // called before exec() would have no effect.
    return app.exec();
  } catch (const std::exception &e) {
    // The form is already destroyed here, hence no parent; app was made outside the try block, so
    // a message box can still be shown.
    QMessageBox::critical(nullptr, applicationTitle(), QString::fromLocal8Bit(e.what()));
  } catch (...) {
    QMessageBox::critical(nullptr, applicationTitle(), QString());
  }
  // Reached only from the two handlers, since the try block returns the status of exec().
  return 1;
}
