/*
 * Gives a running command its checks on ports, paths and settings, and its ways to wait. A check
 * that refuses has already reported through `out`, so its caller only passes the failure on.
 * claimOutput brings together the file rules, the other paths in `named` and the question about
 * replacing, so `named` has to be filled before the first claim. The waits end in runLoop, which
 * tells a loop that was quit from one cut off by the timeout or a signal.
 */
#include "cli/CliContext.h"

#include "cli/CliCommand.h"
#include "cli/CliPrompter.h"
#include "cli/CliSignals.h"
#include "files/FileCheck.h"
#include "settings/ConfigLocation.h"
#include "settings/DeviceSettings.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

QString CliContext::configPath() const
{
  return isSet(QStringLiteral("config")) ? value(QStringLiteral("config"))
                                         : ConfigLocation::standard().iniPath();
}

int CliContext::usageError(const QString &message)
{
  // The usage line is for a reader; a JSON result keeps the reason alone.
  const int status = out.fail(cliexit::kUsage, message);
  out.say(QCoreApplication::translate("Cli", "Usage: kelvo-cli ") + synopsis);
  // fail() changes the status to kInterrupted once a signal has come, so its result is returned
  // and not kUsage itself.
  return status;
}

QString CliContext::singlePort()
{
  if (options.ports.size() != 1) {
    usageError(options.ports.isEmpty()
                   ? QCoreApplication::translate("Cli", "name the port with --port P")
                   : QCoreApplication::translate("Cli", "this command takes one --port"));
    return {};
  }
  return options.ports.constFirst();
}

bool CliContext::interrupted() const
{
  return clisignals::interrupted();
}

QString CliContext::sameFileAs(const QString &path, const QString &option) const
{
  // Only the first entry with the same option and path counts as the path's own mention. If
  // --output a.txt is given twice, the second entry is still compared and reported as a clash.
  bool ownSkipped = false;
  for (const NamedPath &n : named) {
    if (!ownSkipped && n.option == option && n.path == path) {
      ownSkipped = true;
      continue;
    }
    // A word that names no file ("list", a slot number) is never a clash.
    // A word not there yet clashes only by the same path (sameFile compares those), so that a
    // trace never takes the name an output of the command is about to be written under.
    if (filecheck::sameFile(path, n.path))
      return n.option.startsWith(QLatin1String("word"))
                 ? n.path
                 : QStringLiteral("--%1 %2").arg(n.option, n.path);
  }
  // The settings file counts even when no option names it. While it is missing it is left out, as
  // sameFile would then match on the path alone.
  const QString settings = configPath();
  if (filecheck::inspect(settings).kind != filecheck::Kind::Missing &&
      filecheck::sameFile(path, settings))
    return QCoreApplication::translate("Cli", "the settings file %1").arg(settings);
  return {};
}

bool CliContext::claimOutput(const QString &path, const QString &what, const QString &option)
{
  const QString refused = filecheck::checkOutput(path, what);
  if (!refused.isEmpty()) {
    usageError(refused);
    return false;
  }
  const QString input = sameFileAs(path, option);
  if (!input.isEmpty()) {
    usageError(QCoreApplication::translate(
                   "Cli", "%1 %2 is the same file as %3; an output is never a file "
                          "the command reads or writes otherwise")
                   .arg(what, path, input));
    return false;
  }
  if (filecheck::inspect(path).kind == filecheck::Kind::Missing || options.yes)
    return true;
  // Without a terminal askYesNo would answer No by itself; refusing first gives a message that
  // names --yes.
  if (!CliPrompter::interactive()) {
    usageError(QCoreApplication::translate("Cli", "%1 %2 exists; give --yes to replace it")
                   .arg(what, path));
    return false;
  }
  if (!prompter.askYesNo(InfoLine::translate("Cli", "Replace"),
                         InfoLine::translate("Cli", "%1 exists. Replace it?").arg(path))) {
    // A signal during the question also makes askYesNo return false, so it is told apart from a
    // real No here.
    if (interrupted())
      out.fail(
          cliexit::kInterrupted,
          QCoreApplication::translate("Cli", "stopped by %1 at the question whether to replace %2")
              .arg(clisignals::signalName(), path));
    else
      out.fail(cliexit::kUsage,
               QCoreApplication::translate("Cli", "%1 exists; not replaced").arg(path));
    return false;
  }
  return true;
}

bool CliContext::checkInputFile(const QString &path, const QString &what)
{
  const QString refused = filecheck::checkInput(path, what);
  if (refused.isEmpty())
    return true;
  usageError(refused);
  return false;
}

bool CliContext::checkSettings()
{
  const QString problem = DeviceSettings(configPath()).problem();
  if (problem.isEmpty())
    return true;
  out.fail(cliexit::kUsage, problem);
  return false;
}

bool CliContext::waitUntil(const std::function<bool()> &done, int timeoutMs)
{
  return runLoopUntil(done, timeoutMs, true);
}

bool CliContext::settle(const std::function<bool()> &done, int timeoutMs)
{
  return runLoopUntil(done, timeoutMs, false);
}

bool CliContext::runLoopUntil(const std::function<bool()> &done, int timeoutMs, bool endOnSignal)
{
  // Asked before the signal check, so a condition already met counts as success even after a
  // signal or with a timeout of 0.
  if (done())
    return true;
  if (endOnSignal && interrupted())
    return false;
  QEventLoop loop;
  bool met = false;
  // The condition changes only when an event is handled: it is looked at each time the loop has
  // handled what came and is about to sleep until the next event.
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   &loop, [&] {
                     if (done()) {
                       met = true;
                       loop.quit();
                     }
                   });
  // The last done() catches a condition met in the same pass as the timeout: the loop then ends
  // without reaching aboutToBlock, and `met` is still false.
  return runLoop(loop, timeoutMs, endOnSignal) || met || done();
}

bool CliContext::runLoop(QEventLoop &loop, int timeoutMs, bool endOnSignal)
{
  // QEventLoop::quit() is exit(0), so 0 has to stand for the regular end and another code for a
  // wait cut short.
  constexpr int kQuit = 0, kOver = 1;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, [&loop] { loop.exit(kOver); });
  if (timeoutMs >= 0)
    limit.start(timeoutMs);
  if (endOnSignal)
    clisignals::whenSignalled(&loop, [&loop] { loop.exit(kOver); });
  return loop.exec() == kQuit;
}
