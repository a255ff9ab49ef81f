#pragma once

// What the preset commands share: the preset transfers on a CliLink, waits bounded by
// --timeout that name what did not arrive, and a progress bar for the 16-slot runs.

#include "cli/CliCommand.h"
#include "cli/CliLink.h"
#include "cli/CliSignals.h"
#include "presets/CData.h"
#include "presets/FileArgumentPrompter.h"
#include "presets/PresetFrame.h"
#include "presets/PresetTransfers.h"

#include <QJsonObject>

#include <cstdio>
#include <functional>
#include <unistd.h>

class PresetCliSession
{
public:
  explicit PresetCliSession(CliContext &ctx)
      : ctx(ctx), prompter(ctx.prompter), session(ctx, {}, &prompter),
        store(session.session().presetStore()), transfers(session.session().presets())
  {
    // Files are written under the name given, which the command claimed before the transfer
    // (no second question), and a backup is complete or nothing.
    transfers.setAppendSuffix(false);
    transfers.setAskBeforeReplacing(false);
    transfers.setAskBeforeSaving(false);
    transfers.setAskBeforeIncompleteBackup(false);
    // The reason of a failed run, for the command's result.
    QObject::connect(&transfers, &PresetTransfers::failed, &session.session(),
                     [this](const QString &reason) { failure = reason; });
  }

  // Opens the --port; false when reported (see failureStatus()).
  bool open() { return session.open(); }
  int failureStatus() const { return session.failureStatus() ? session.failureStatus() : 1; }

  int timeoutMs() const { return ctx.options.timeoutOr(CliLink::kDefaultWaitMs); }

  // Waits for `done`; on time-out, a lost port or a failed run reports why and returns false.
  bool wait(const std::function<bool()> &done, const QString &what)
  {
    if (ctx.waitUntil([&] { return done() || session.lost() || !failure.isEmpty(); },
                      timeoutMs()) &&
        done())
      return true;
    reportMissing(what);
    return false;
  }

  // Waits for `done` while `progress` keeps moving: each step gets the full --timeout.
  bool waitWithProgress(const std::function<bool()> &done, const std::function<int()> &progress,
                        const std::function<QString()> &what)
  {
    for (;;) {
      const int seen = progress();
      ctx.waitUntil(
          [&] { return done() || progress() != seen || session.lost() || !failure.isEmpty(); },
          timeoutMs());
      if (done())
        return true;
      if (progress() == seen || session.lost() || !failure.isEmpty()) {
        reportMissing(what());
        return false;
      }
    }
  }

  // Waits until every queued request has been written to the port.
  bool drained(const QString &what)
  {
    return wait([this] { return session.link().transport().isIdle(); }, what);
  }

  CliContext &ctx;
  FileArgumentPrompter prompter;
  CliLink session;
  TCoreData &store;
  PresetTransfers &transfers;
  QString failure; // why the run failed; empty while none did

private:
  void reportMissing(const QString &what)
  {
    if (ctx.interrupted()) {
      ctx.out.fail(cliexit::kInterrupted,
                   QStringLiteral("stopped by %1 on %2 while waiting for %3")
                       .arg(clisignals::signalName(), session.port(), what),
                   {{"port", session.port()}, {"missing", what}});
      return;
    }
    // A lost port ends the run too; what did not arrive says more than the abort.
    if (!failure.isEmpty() && !session.lost()) {
      ctx.out.fail(cliexit::kFailed, failure, {{"port", session.port()}, {"missing", what}});
      return;
    }
    const QString why = session.lost() ? QStringLiteral("because the port was lost")
                                       : QStringLiteral("within %1 s").arg(timeoutMs() / 1000.0);
    ctx.out.fail(
        cliexit::kFailed,
        QStringLiteral("no answer from %1: %2 did not arrive %3").arg(session.port(), what, why),
        {{"port", session.port()}, {"missing", what}});
  }
};

// The progress of a backup or restore: a bar redrawn on a terminal, a JSON event per slot with
// --json, nothing otherwise.
class PresetProgressBar
{
public:
  PresetProgressBar(CliOutput &out, const QString &label)
      : out(out), label(label), tty(!out.json() && isatty(STDERR_FILENO))
  {}
  ~PresetProgressBar() { finish(); }

  void slot(int s)
  {
    const int percent = presetframe::progressPercent(s);
    out.event(QStringLiteral("progress"), {{"slot", s}, {"percent", percent}});
    if (!tty)
      return;
    constexpr int kWidth = 32;
    const int filled = percent * kWidth / 100;
    std::fprintf(stderr, "\r\x1b[K%s [%s%s] %d%%", qPrintable(label),
                 qPrintable(QString(filled, u'#')), qPrintable(QString(kWidth - filled, u'-')),
                 percent);
    std::fflush(stderr);
    drawn = true;
  }
  void finish()
  {
    if (drawn)
      std::fputs("\n", stderr);
    drawn = false;
  }

private:
  CliOutput &out;
  QString label;
  bool tty;
  bool drawn = false;
};
