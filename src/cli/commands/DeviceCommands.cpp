// kelvo-cli test and pin-reset: the connection test and the PIN reset of the main window.
#include "cli/CliCommand.h"
#include "cli/CliLink.h"
#include "cli/CliSignals.h"
#include "session/ConnectionTest.h"
#include "session/PinReset.h"
#include "session/Prompter.h"
#include "settings/DeviceSettings.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <optional>

namespace {

// A flow's end, said on the terminal (and as a JSON event) as the window shows it in a box. The
// PIN reset's answer has always been said with the window's caption.
void say(CliContext &ctx, const UserMessage &message)
{
  // A message without a title of its own gets the fixed caption; one that has a title keeps it.
  ctx.prompter.showMessage(message.title.isEmpty() ? QStringLiteral("Kelvo updater")
                                                   : message.title,
                           message.text, message.icon);
}

// Starts the USB test and runs the wait until `testEnded` arrives or the link is lost. The outcome
// is then read in a fixed order: an answer first, then an interruption, and whatever is left
// counts as no answer.
int runTest(CliContext &ctx)
{
  if (!ctx.words.isEmpty())
    return ctx.usageError(QCoreApplication::translate("Cli", "test takes no words"));
  // Two flags, because "not ended yet" must differ from "ended without an answer": with `answered`
  // alone, the wait could not stop at the test's own timeout. They are declared before `session`,
  // so they outlive it and the handler that refers to them.
  bool answered = false, timedOut = false;
  CliLink session(ctx);
  if (!session.open())
    return session.failureStatus();
  // Connected before `startTest`, so that no end of the test can come before there is a handler
  // for it.
  QObject::connect(&session.session(), &ProcessorSession::testEnded, [&](bool yes) {
    (yes ? answered : timedOut) = true;
    say(ctx, ConnectionTest::message(yes ? ConnectionTest::Result::Answered
                                         : ConnectionTest::Result::Unanswered));
  });
  const int timeoutMs = ctx.options.timeoutOr(ConnectionTest::kTimeoutMs);
  session.session().startTest(timeoutMs);
  // The test's own timer ends the wait; the bound only guards against a stalled loop.
  ctx.waitUntil([&] { return answered || timedOut || session.lost(); }, timeoutMs + 1000);
  // Looked at before the interruption, so an answer that did arrive is reported as success even
  // when a signal came in as well.
  if (answered)
    return ctx.out.done({{"port", session.port()}, {"answered", true}});
  if (ctx.interrupted())
    return ctx.out.fail(
        cliexit::kInterrupted,
        QCoreApplication::translate("Cli", "stopped by %1 while waiting for the answer to the USB "
                                           "test on %2")
            .arg(clisignals::signalName(), session.port()),
        {{"port", session.port()}, {"answered", false}});
  // Reached on a timeout, a lost link or the outer bound alike. Dividing by 1000.0 keeps
  // fractions: 1500 ms is said as "1.5 s", where an integer division would say 1.
  return ctx.out.fail(cliexit::kFailed,
                      QCoreApplication::translate(
                          "Cli", "the processor on %1 did not answer the USB test within %2 s")
                          .arg(session.port(), QString::number(timeoutMs / 1000.0)),
                      {{"port", session.port()}, {"answered", false}});
}

// Settles everything that can be refused without the processor (stray words, the settings file,
// the PIN setting) before the port is opened, then sends the reset and waits for `pinResetEnded`.
int runPinReset(CliContext &ctx)
{
  if (!ctx.words.isEmpty())
    return ctx.usageError(QCoreApplication::translate("Cli", "pin-reset takes no words"));
  if (!ctx.checkSettings())
    return cliexit::kUsage;
  // The link gets its settings from the file `ctx.configPath()` names, so the PIN checked, sent
  // and reported below comes from this one object.
  CliLink session(ctx, {}, DeviceSettings(ctx.configPath()).linkSettings());
  // An unusable setting is never replaced by another PIN: nothing is sent.
  const QString settingError = session.session().pinSettingError();
  if (!settingError.isEmpty())
    return ctx.out.fail(cliexit::kUsage, settingError);
  if (!session.open())
    return session.failureStatus();
  // Kept for the result: the final `done` names the PIN along with the port.
  const QString pin = session.session().linkSettings().defaultPin;
  // Three states: no value while the wait is on, then true or false once the session has ended the
  // reset. A plain bool could not tell "still waiting" from "no answer".
  std::optional<bool> answered;
  QObject::connect(&session.session(), &ProcessorSession::pinResetEnded, [&](bool yes) {
    answered = yes;
    // Only success is said here; the failing case gets its text from `failUnanswered` at the end,
    // so it is not reported twice.
    if (yes)
      say(ctx, PinReset::answeredMessage());
  });
  const int timeoutMs = ctx.options.timeoutOr(ProcessorSession::kPinAnswerMs);
  // When sending fails there is no answer to wait for, so the command ends here rather than
  // running into the timeout.
  if (!session.session().resetPin(timeoutMs))
    return ctx.out.fail(cliexit::kFailed,
                        QCoreApplication::translate("Cli", "the PIN reset could not be sent"));
  // The session's own wait ends the PIN reset; the bound only guards against a stalled loop.
  ctx.waitUntil([&] { return answered.has_value() || session.lost(); }, timeoutMs + 1000);
  // `value_or(false)` puts a reset that ended without an answer together with one that never
  // ended, such as after a lost link; both go to `failUnanswered`.
  if (answered.value_or(false))
    return ctx.out.done({{"port", session.port()}, {"pin", pin}});
  return session.failUnanswered(QCoreApplication::translate("Cli", "the PIN reset answer (code 8)"),
                                timeoutMs);
}

// A namespace-scope object, built during static initialization. `QT_TRANSLATE_NOOP` therefore only
// marks the texts for translation and leaves them as they are. The "1 s" is plain text: it has to
// be changed together with `ConnectionTest::kTimeoutMs`.
CliCommandRegistration
    test({QStringLiteral("test"),
          QStringLiteral("--port P [--baud N] test"),
          QT_TRANSLATE_NOOP("CliHelp", "Tests the connection (\"Test USB\")."),
          QT_TRANSLATE_NOOP("CliHelp", "Sends USBTEST and waits for the processor's answer, "
                                       "1 s unless --timeout S says otherwise.\n"
                                       "Exit status 0 when it answered, 1 when not."),
          {},
          runTest});

// Unlike `test`, this command brings an option of its own, `--config`. The "5 s" in the help
// repeats `ProcessorSession::kPinAnswerMs` by hand, so the two have to be kept in step.
CliCommandRegistration pinReset(
    {QStringLiteral("pin-reset"),
     QStringLiteral("--port P [--baud N] pin-reset [--config FILE]"),
     QT_TRANSLATE_NOOP("CliHelp", "Resets the processor's PIN to the default PIN."),
     QT_TRANSLATE_NOOP(
         "CliHelp",
         "Sends PINRESET with the digits of the defaultPin setting (config.ini, "
         "section [settings], 6874 when not set; any other value than four digits, or a settings "
         "file that cannot be read, is refused with exit status 2, nothing sent) and waits for the "
         "answer, 5 s "
         "unless --timeout S says otherwise. --config FILE reads the settings from FILE."),
     {QCommandLineOption(QStringLiteral("config"),
                         QT_TRANSLATE_NOOP("CliHelp", "Settings file (default: config.ini)."),
                         QStringLiteral("FILE"))},
     runPinReset});

} // namespace
