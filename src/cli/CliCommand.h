#pragma once

// kelvo-cli commands and how to add one.
//
// A command family is one file in src/cli/commands/ that registers itself with a static
// CliCommandRegistration; nothing else needs to change (a family that needs another layer's
// library adds commands/<family>.cmake with
// target_link_libraries(kelvo-cli-commands PUBLIC ...)).
//
//   static int runFlash(CliContext &ctx)
//   {
//     const QString image = ctx.word(0);            // positional words after the command name
//     if (image.isEmpty())
//       return ctx.usageError("flash needs an image file");
//     for (const QString &port : ctx.options.ports) // --port may be given several times
//       ...
//     CliLink link(ctx);                            // opens the single --port, or reports
//     if (!link.open()) return link.failureStatus();
//     link.session().startTest(timeoutMs);          // a flow of the session; it ends by signal
//     ctx.waitUntil([&] { return ended || link.lost(); }, timeoutMs + 1000);
//     ctx.out.event("progress", {{"block", 3}});    // one JSON line with --json
//     return ctx.out.done({{"blocks", 120}});       // the result line; exit status 0
//   }
//   static CliCommandRegistration flash({
//       "flash", "--port P... [--service] flash IMAGE", "Writes a firmware image.",
//       "Longer help text ...",
//       {QCommandLineOption("service", "Service-only update.")}, runFlash});
//
// Common options, parsed once for every command and found in ctx.options: --port P
// (repeatable), --baud N, --json, --timeout S, --yes, --trace FILE, -v, --help, --version. Options
// may stand before or after the command words. A command's own options (CliCommandSpec::options)
// are read with ctx.isSet(name) / ctx.value(name); using another command's option is a usage error.
//
// Files: every path a command names is checked before anything is opened for writing or sent
// (ctx.checkInputFile, ctx.claimOutput; the --trace FILE by the runner under the same rule).
//
// Exit status: cliexit::kDone 0, kFailed 1 (the processor did not answer, the link failed),
// kUsage 2 (usage or bad input), kInterrupted 130 (SIGINT/SIGTERM: every wait ends, the
// command reports where it stopped through ctx.out.fail, which turns the result into
// "interrupted"). Human messages go to stderr (ctx.out.say / ctx.out.error);
// data and, with --json, one JSON object per line (events and the final result) to stdout.
// Questions go through ctx.prompter (--yes answers Yes; otherwise asked on a terminal, No
// when there is none).

#include "cli/CliContext.h"
#include "cli/EditDistance.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

struct CliCommandSpec
{
  QString name;     // the first word, e.g. "presets"
  QString synopsis; // e.g. "--port P [--baud N] test"
  QString summary;  // one line for the command list
  QString help;     // the rest of `kelvo-cli NAME --help`
  QList<QCommandLineOption> options;
  std::function<int(CliContext &)> run;
};

class CliRegistry
{
public:
  static std::vector<CliCommandSpec> &commands();
  static const CliCommandSpec *find(const QString &name);
};

struct CliCommandRegistration
{
  explicit CliCommandRegistration(CliCommandSpec command)
  {
    CliRegistry::commands().push_back(std::move(command));
  }
};
