// Commands of the Linux build that have no Windows counterpart: they say so instead of being
// unknown words.
#include "cli/CliCommand.h"

namespace {

int runMender(CliContext &ctx)
{
  return ctx.out.fail(cliexit::kUsage,
                      QStringLiteral("mender is not available on Windows: the Mender Update "
                                     "Module runs on the Linux gateway that serves the "
                                     "processor"));
}

CliCommandRegistration
    mender({QStringLiteral("mender"),
            QStringLiteral("mender ..."),
            QT_TRANSLATE_NOOP("CliHelp", "Linux only: the Mender Update Module."),
            QT_TRANSLATE_NOOP("CliHelp", "Not available on Windows."),
            {},
            runMender});

} // namespace
