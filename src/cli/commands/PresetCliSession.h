#pragma once

// What the preset commands share: the preset run on a CliLink with the command line's policy,
// the report of how a job ended (a time-out names what did not arrive), and a progress bar for
// the 16-slot runs.

#include "cli/CliCommand.h"
#include "cli/CliLink.h"
#include "cli/CliSignals.h"
#include "cli/Console.h"
#include "presets/CData.h"
#include "presets/PresetFrame.h"
#include "presets/PresetPolicy.h"
#include "presets/PresetRun.h"
#include "session/Prompter.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <cstdio>
#include <optional>

// The command line's answers to a preset run, each given at once: the files were named and
// checked by the command before anything was sent (a get or backup is given its file up front,
// so nothing is chosen here), an upload or restore is confirmed by --yes or on the terminal, a
// reset is what the command asked for, and a backup that lacks slots is never saved.
class CliPresetPolicy : public PresetPolicy
{
public:
  explicit CliPresetPolicy(Prompter &prompter) : prompter(prompter) {}

  void confirm(Question question, const InfoLine &title, const InfoLine &text,
               Answer<bool> answer) override
  {
    switch (question) {
    case Question::Upload:
    case Question::Restore: answer(prompter.askYesNo(title, text)); return;
    case Question::Reset:
    case Question::SaveDownload:
    case Question::SaveBackup: answer(true); return;
    case Question::SaveIncomplete: answer(false); return;
    }
    answer(false);
  }
  void fileToRead(const QString &, const QString &, Answer<QString> answer) override { answer({}); }
  void fileToWrite(const QString &, const QString &, const QString &,
                   Answer<QString> answer) override
  {
    answer({});
  }
  void newName(int, const QString &, Answer<std::optional<QString>> answer) override
  {
    answer(std::nullopt);
  }

private:
  Prompter &prompter;
};

class PresetCliSession
{
public:
  explicit PresetCliSession(CliContext &ctx)
      : ctx(ctx), policy(ctx.prompter), session(ctx), store(session.session().presetStore()),
        run(session.session().presets())
  {
    run.setPolicy(&policy);
    run.setTimeoutMs(timeoutMs());
    QObject::connect(&run, &PresetRun::finished, &session.session(),
                     [this](const PresetOutcome &o) { outcome = o; });
  }

  // Opens the --port; false when reported (see failureStatus()).
  bool open() { return session.open(); }
  int failureStatus() const { return session.failureStatus() ? session.failureStatus() : 1; }

  int timeoutMs() const { return ctx.options.timeoutOr(CliLink::kDefaultWaitMs); }

  // Waits for the end of the job just started (the run bounds each wait by --timeout, re-armed
  // by progress); true when it completed, otherwise reported with `extra` in the result.
  bool finished(const QJsonObject &extra = {})
  {
    // The run's end ends the wait (or a signal does): the run itself bounds every step.
    if (!outcome)
      ctx.waitForSignal(&run, &PresetRun::finished, -1);
    if (!outcome) {
      const QString what = run.awaited();
      run.interrupt(
          QCoreApplication::translate("Cli", "stopped by %1").arg(clisignals::signalName()));
      ctx.out.fail(cliexit::kInterrupted,
                   QCoreApplication::translate("Cli", "stopped by %1 on %2 while waiting for %3")
                       .arg(clisignals::signalName(), session.port(), what),
                   withPort(extra, what));
      return false;
    }
    const PresetOutcome &o = *outcome;
    using K = PresetOutcome::Kind;
    if (o.kind == K::Completed)
      return true;
    if (o.kind == K::TimedOut || (o.kind == K::Interrupted && session.lost())) {
      const QString why =
          o.kind == K::TimedOut
              ? QCoreApplication::translate("Cli", "within %1 s").arg(run.timeout() / 1000.0)
              : QCoreApplication::translate("Cli", "because the port was lost");
      ctx.out.fail(cliexit::kFailed,
                   QCoreApplication::translate("Cli", "no answer from %1: %2 did not arrive %3")
                       .arg(session.port(), o.awaited, why),
                   withPort(extra, o.awaited));
      return false;
    }
    ctx.out.fail(cliexit::kFailed, o.text, withPort(extra, o.awaited));
    return false;
  }

  CliContext &ctx;
  CliPresetPolicy policy;
  CliLink session;
  TCoreData &store;
  PresetRun &run;
  std::optional<PresetOutcome> outcome; // how the job ended; empty while it runs

private:
  QJsonObject withPort(QJsonObject extra, const QString &missing) const
  {
    extra.insert(QStringLiteral("port"), session.port());
    if (!missing.isEmpty())
      extra.insert(QStringLiteral("missing"), missing);
    return extra;
  }
};

// The progress of a backup or restore: a bar redrawn on a terminal, a JSON event per slot with
// --json, nothing otherwise.
class PresetProgressBar
{
public:
  PresetProgressBar(CliOutput &out, const QString &label)
      : out(out), label(label), tty(!out.json() && console::errorIsTerminal())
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
