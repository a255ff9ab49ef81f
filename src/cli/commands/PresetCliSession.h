#pragma once

// What the preset commands share: the preset transfers on a CliLink, waits bounded by
// --timeout that name what did not arrive, and a progress bar for the 16-slot runs.

#include "cli/CliCommand.h"
#include "cli/CliLink.h"
#include "cli/CliSignals.h"
#include "presets/CData.h"
#include "presets/DeviceLinkPresets.h"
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
      : ctx(ctx), session(ctx), port(session.link()), prompter(ctx.prompter),
        transfers(store, port, prompter)
  {
    // Files are written under the name given, which the command claimed before the transfer
    // (no second question), and a backup is complete or nothing.
    transfers.setAppendSuffix(false);
    transfers.setAskBeforeSaving(false);
    transfers.setAskBeforeIncompleteBackup(false);
  }

  // Opens the --port and routes the preset replies; false when reported (see failure()).
  bool open()
  {
    if (!session.open())
      return false;
    installPresetHandlers(session.link().dispatcher(), transfers);
    return true;
  }
  int failure() const { return session.failureStatus() ? session.failureStatus() : 1; }

  int timeoutMs() const { return ctx.options.timeoutOr(CliLink::kDefaultWaitMs); }

  // Waits for `done`; on time-out or a lost port reports "no ... : what" and returns false.
  bool wait(const std::function<bool()> &done, const QString &what)
  {
    if (ctx.waitUntil([&] { return done() || session.lost(); }, timeoutMs()) && done())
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
      ctx.waitUntil([&] { return done() || progress() != seen || session.lost(); }, timeoutMs());
      if (done())
        return true;
      if (progress() == seen || session.lost()) {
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
  CliLink session;
  TCoreData store;
  DeviceLinkPresets port;
  FileArgumentPrompter prompter;
  PresetTransfers transfers;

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
    const QString why = session.lost() ? QStringLiteral("the port was lost")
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
