// doctor on Linux: --fix writes a udev rule for each USB serial adapter, --unfix removes them,
// and after the ports doctor shows the rule each adapter would get.
#include "cli/commands/DoctorSystem.h"

#include "cli/CliCommand.h"
#include "cli/commands/DoctorFix.h"

namespace doctorsystem {

// Only the option combinations are shown here; the refusal of --fix together with --unfix is
// enforced in runAction, so the two must be changed together.
const char *synopsis()
{
  return "[--port P...] [--json] doctor [--fix [--yes] | --unfix [--yes]]";
}

// QT_TRANSLATE_NOOP only marks the text for translation and returns it as it stands. The joined
// literal is also the key under which its translation is found, so changing a single word here
// leaves the old translation unused until it is updated.
const char *help()
{
  return QT_TRANSLATE_NOOP("CliHelp",
                           "For every serial port present and every --port: whether "
                           "the device exists, whether your user may read and write "
                           "it (its group), which other processes hold it open, and "
                           "whether ModemManager or brltty is running. Only processes "
                           "whose descriptors you may read are searched, so run it "
                           "with sudo to see every holder. A port on a serial server "
                           "(--port rfc2217://HOST:PORT or socket://HOST:PORT) is "
                           "looked up and connected to once (3 s at most); a server "
                           "set to drop its old user for a new one ends a session in "
                           "progress. The exit status is 0 whatever is found.\n\n"
                           "For each USB serial adapter it also shows the udev rule that "
                           "--fix writes into /etc/udev/rules.d/ (as root; otherwise it "
                           "prints the sudo line to run): the adapter's vendor and product "
                           "ID from sysfs, TAG+=\"uaccess\" (the user at the seat may use "
                           "the port), ENV{ID_MM_DEVICE_IGNORE}=\"1\" (ModemManager leaves "
                           "it alone), GROUP=\"dialout\", MODE=\"0660\". udev then reloads "
                           "its rules (udevadm control --reload, udevadm trigger). A file "
                           "there with another rule is replaced only with --yes. --fix "
                           "takes the adapters named with --port, else every one present; "
                           "a pseudo-terminal or a serial server's port has no USB IDs and "
                           "is refused (exit status 2). With --fix the exit status is 0 "
                           "when the rules are in place, 1 when they could not be written "
                           "or loaded, 2 when a port has no adapter.\n"
                           "--unfix removes the rules --fix wrote (those of the adapters "
                           "named with --port, else every one in the folder) and reloads "
                           "udev; a file there that kelvo-cli did not write is removed only "
                           "with --yes, a symbolic link never. Exit status 0 when none is "
                           "left, 1 when one could not be removed, 2 as for --fix.\n"
                           "KELVO_SYSFS_ROOT, KELVO_UDEV_RULES_DIR and KELVO_UDEVADM "
                           "replace /sys, /etc/udev/rules.d and udevadm (for tests).");
}

// Both options are plain switches without a value name, so they are only asked about with isSet.
// The names must stay the same as the ones runAction tests; a spelling that differs would make the
// option parse and then do nothing.
QList<QCommandLineOption> options()
{
  return {QCommandLineOption(QStringLiteral("fix"),
                             QT_TRANSLATE_NOOP("CliHelp", "Write the udev rule for each USB serial "
                                                          "adapter and reload udev.")),
          QCommandLineOption(QStringLiteral("unfix"),
                             QT_TRANSLATE_NOOP("CliHelp",
                                               "Remove the udev rules --fix wrote and reload "
                                               "udev."))};
}

// Decides between three outcomes: both options given is a usage error and touches no rule, one
// given runs its job, none given leaves *status unwritten. The caller may therefore read *status
// only after a return of true.
bool runAction(CliContext &ctx, int *status)
{
  const bool fix = ctx.isSet(QStringLiteral("fix"));
  const bool unfix = ctx.isSet(QStringLiteral("unfix"));
  // The conflict is tested first, since otherwise --fix would win silently and --unfix be ignored.
  if (fix && unfix)
    *status = ctx.usageError(QStringLiteral("--fix and --unfix undo each other; give one"));
  else if (fix)
    *status = fixUdevRules(ctx, UdevPlaces::fromEnvironment());
  else if (unfix)
    *status = unfixUdevRules(ctx, UdevPlaces::fromEnvironment());
  // True for the refused pair as well: the usage error in *status is then the result, and doctor
  // does not go on to look at the ports.
  return fix || unfix;
}

// Takes the same UdevPlaces::fromEnvironment() as runAction, so the rule shown here is looked for
// in the folder --fix writes to, also when the KELVO_ variables point elsewhere.
void afterPorts(CliContext &ctx, const QStringList &ports)
{
  // Only a USB adapter gets a rule: a serial server's port or a pseudo-terminal has none.
  showUdevRules(ctx, UdevPlaces::fromEnvironment(), ports);
}

} // namespace doctorsystem
