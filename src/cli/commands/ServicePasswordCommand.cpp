// kelvo-cli set-service-password: changes the password of the "Service only" update, kept as a
// salted hash in the settings file.
#include "cli/commands/ServicePasswordCommand.h"

#include "cli/CliSignals.h"
#include "firmware/ServiceGate.h"
#include "firmware/ServicePassword.h"
#include "session/Prompter.h"
#include "settings/DeviceSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonObject>

namespace servicepassword {

// Gets the service password from a file or the terminal and stores a new one. read() fetches one
// entry and hands back an error text instead of reporting it, so that the calling command chooses
// the exit status; fileUsable() is meant to run before it. runSetServicePassword checks the
// password file and the settings file first, so nobody types a password that could not be stored,
// then reads, compares and measures the entry and passes it to ServicePassword.
QCommandLineOption fileOption()
{
  return QCommandLineOption(
      QStringLiteral("password-file"),
      QT_TRANSLATE_NOOP("CliHelp", "Read the service password from the first line of FILE."),
      QStringLiteral("FILE"));
}

// Writes *error only when it returns nullopt, so error must point to a string. The text is
// returned as it was read; tests for blank or overlong entries are left to the caller.
std::optional<QString> read(CliContext &ctx, const QString &label, QString *error)
{
  if (ctx.isSet(QStringLiteral("password-file"))) {
    // Checked (and reported) by the command before anything else.
    QString why;
    auto password = ServiceGate::readFile(ctx.value(QStringLiteral("password-file")), &why);
    if (!password)
      *error = QCoreApplication::translate("Cli", "cannot read the password file: ") + why;
    return password;
  }
  // The label is the whole prompt: a title before it would read as a second question.
  auto answer = ctx.prompter.inputText({}, label, {}, true);
  // No answer has two causes that need different advice: a signal during the prompt, or no
  // terminal to ask on.
  if (!answer)
    *error =
        ctx.interrupted()
            ? QCoreApplication::translate("Cli", "stopped by %1 at the password prompt")
                  .arg(clisignals::signalName())
            : QCoreApplication::translate("Cli", "no password given (no terminal to ask on; use "
                                                 "--password-file)");
  return answer;
}

// Without the option there is nothing to check and the answer is true. A false has to be reported
// by checkInputFile, as the caller just returns the status.
bool fileUsable(CliContext &ctx)
{
  const QString option = QStringLiteral("password-file");
  return !ctx.isSet(option) ||
         ctx.checkInputFile(ctx.value(option),
                            QCoreApplication::translate("Cli", "the password file"));
}

} // namespace servicepassword

namespace {

int runSetServicePassword(CliContext &ctx)
{
  if (!ctx.words.isEmpty())
    return ctx.usageError(
        QCoreApplication::translate("Cli", "set-service-password takes no words; the password is "
                                           "asked for, or read with --password-file"));
  if (!servicepassword::fileUsable(ctx))
    return cliexit::kUsage;
  // A settings file that cannot be read is not replaced by one that holds only the password.
  if (!ctx.checkSettings())
    return cliexit::kUsage;
  QString error;
  const auto first = servicepassword::read(
      ctx, QCoreApplication::translate("Cli", "New service password:"), &error);
  if (!first)
    return ctx.out.fail(cliexit::kUsage, error);
  // Typing is not echoed, so a slip would go unnoticed; the second entry catches it. A file is
  // read once.
  if (!ctx.isSet(QStringLiteral("password-file"))) {
    const auto again =
        servicepassword::read(ctx, QCoreApplication::translate("Cli", "Repeat it:"), &error);
    if (!again)
      return ctx.out.fail(cliexit::kUsage, error);
    // The entries are compared untrimmed: "abc" and "abc " differ.
    if (*again != *first)
      return ctx.out.fail(cliexit::kUsage,
                          QCoreApplication::translate("Cli", "the two entries differ"));
  }
  if (first->trimmed().isEmpty())
    return ctx.out.fail(cliexit::kUsage,
                        QCoreApplication::translate("Cli", "the password is empty"));
  // Blanks at the ends are not counted: 16 characters and a trailing blank pass, 17 characters do
  // not. A longer password could not be entered in the dialog.
  if (first->trimmed().size() > 16)
    return ctx.out.fail(
        cliexit::kUsage,
        QCoreApplication::translate("Cli", "the password dialog takes at most 16 characters"));
  const QString config = ctx.configPath();
  // The input was found good by now, so a failure to store it is kFailed and not kUsage.
  if (!ServicePassword(DeviceSettings(config)).set(*first))
    return ctx.out.fail(cliexit::kFailed,
                        QCoreApplication::translate("Cli", "cannot store the password in ") +
                            config);
  // The path is shown in absolute form, since the default config.ini would not tell the reader
  // which folder is meant.
  ctx.out.say(QCoreApplication::translate(
                  "Cli", "Service password changed. It is kept as a salted hash in %1 "
                         "(section [settings], key %2).")
                  .arg(QFileInfo(config).absoluteFilePath(),
                       QString::fromLatin1(ServicePassword::kSettingKey)));
  return ctx.out.done({{"config", config}});
}

// Must stay above the registration that copies it: objects at namespace scope are initialised in
// the order they stand in the file.
const QCommandLineOption kConfigOption(QStringLiteral("config"),
                                       QT_TRANSLATE_NOOP("CliHelp",
                                                         "Settings file (default: config.ini)."),
                                       QStringLiteral("FILE"));

CliCommandRegistration setServicePassword(
    {QStringLiteral("set-service-password"),
     QStringLiteral("set-service-password [--password-file FILE]"),
     QT_TRANSLATE_NOOP("CliHelp", "Changes the password of the \"Service only\" update."),
     QT_TRANSLATE_NOOP("CliHelp",
                       "The new password is asked for twice on the terminal without echo, or read\n"
                       "from the first line of --password-file. Only a salted hash is stored, in\n"
                       "the settings file (--config FILE, else config.ini); until one is stored\n"
                       "there, the factory password unlocks \"Service only\"."),
     {servicepassword::fileOption(), kConfigOption},
     runSetServicePassword});

} // namespace
