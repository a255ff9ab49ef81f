#pragma once

#include "cli/CliOutput.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Prompter;

// What a kelvo-cli command is given to run (CliContext): the common options, its words, the
// output, the prompter, and the checks every command makes on the paths it names and on the
// settings; and the exit statuses. CliCommand.h shows how a command uses it.

namespace cliexit {
inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;
inline constexpr int kInterrupted = 130; // SIGINT or SIGTERM; stopped at a safe point
} // namespace cliexit

// The options every command understands.
struct CliOptions
{
  QStringList ports;    // --port, in the order given
  qint32 baud = 57600;  // --baud
  bool json = false;    // --json
  int timeoutMs = -1;   // --timeout in ms; -1 when not given
  bool yes = false;     // --yes
  bool help = false;    // --help
  bool verbose = false; // -v: the trace on stderr
  QString tracePath;    // --trace FILE

  // The --timeout given, else the command's own default.
  int timeoutOr(int defaultMs) const { return timeoutMs >= 0 ? timeoutMs : defaultMs; }
};

struct CliContext
{
  CliOptions options;
  QStringList words; // positional words after the command name
  CliOutput &out;
  Prompter &prompter;
  const QCommandLineParser &parser;

  QString word(int i) const { return i < words.size() ? words.at(i) : QString(); }
  bool isSet(const QString &option) const { return parser.isSet(option); }
  QString value(const QString &option) const { return parser.value(option); }
  // The settings file: --config FILE for a command that takes it, else the standard config.ini.
  QString configPath() const;

  // Prints the message and the command's usage line; returns cliexit::kUsage.
  int usageError(const QString &message);
  // The one --port of a command that serves a single processor; reports a usage error and
  // returns an empty text unless exactly one was given.
  QString singlePort();
  // Runs the event loop until done() is true (true) or timeoutMs passes (false); a negative
  // timeout waits without limit. A signal (see CliSignals.h) ends every wait (false).
  bool waitUntil(const std::function<bool()> &done, int timeoutMs);
  // Runs the event loop until `sender` emits `signal` (true), timeoutMs passes or a signal
  // (CliSignals.h) ends the wait (false): how a command waits for a job's end.
  template <class Sender, class Signal>
  bool waitForSignal(const Sender *sender, Signal signal, int timeoutMs)
  {
    if (interrupted())
      return false;
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, [&loop] { loop.quit(); });
    return runLoop(loop, timeoutMs, true);
  }
  // Runs `loop` until the code that sees the end calls its quit() (true), timeoutMs passes or a
  // signal ends the wait (false).
  bool waitForQuit(QEventLoop &loop, int timeoutMs) { return runLoop(loop, timeoutMs, true); }
  // The same as waitUntil, not ended by a signal: for the last writes after one (SIGNOFF), so
  // bounded.
  bool settle(const std::function<bool()> &done, int timeoutMs);
  bool interrupted() const;

  // Checks, before any transfer, that `path` may be written as the command's output (what:
  // "the output", ...): not a symbolic link, a regular file or nothing there yet, in a folder
  // that can be written, and not the same file as anything else the command line names or the
  // settings file; an existing file only with --yes or after a question on the terminal.
  // Otherwise reports a usage error. `option` is where the path was given ("output",
  // "report", or "word N" for a positional word), so that its own mention is not a clash.
  bool claimOutput(const QString &path, const QString &what = QStringLiteral("the output"),
                   const QString &option = QStringLiteral("output"));
  // Checks that `path` (what: "the image", ...) is a regular file that can be read before
  // anything opens it, so that a FIFO or a device never blocks or feeds a command; reports a
  // usage error if not.
  bool checkInputFile(const QString &path, const QString &what);
  // The settings file in use can be read and each setting present can be used; otherwise a
  // usage error naming the file and the setting (nothing is sent on a default instead).
  bool checkSettings();

  QString synopsis; // of the running command

  // Every path the command line names, for the output rule: option values (option name, no
  // dashes) and positional words ("word N").
  struct NamedPath
  {
    QString option;
    QString path;
  };
  QList<NamedPath> named;
  // The anything-else named that is the same file as `path`, given as `option`; empty if none.
  QString sameFileAs(const QString &path, const QString &option) const;

private:
  bool runLoopUntil(const std::function<bool()> &done, int timeoutMs, bool endOnSignal);
  bool runLoop(QEventLoop &loop, int timeoutMs, bool endOnSignal);
};
