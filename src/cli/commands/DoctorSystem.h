#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QStringList>

struct CliContext;

// What doctor does differently on each system (DoctorSystemLinux.cpp, DoctorSystemWin.cpp): the
// options of its own (--fix), its help, and what it adds after the ports. The look at each port
// is the same everywhere (DoctorCommand.cpp).
namespace doctorsystem {

const char *synopsis();
// Untranslated; the help shows it through the "CliHelp" context.
const char *help();
QList<QCommandLineOption> options();

// Runs what an option of this system asks instead of the look at the ports (--fix); false
// when none was given. `status` is then the exit status.
bool runAction(CliContext &ctx, int *status);

// After the ports: what this system has to say about them (the udev rules on Linux).
void afterPorts(CliContext &ctx, const QStringList &ports);

} // namespace doctorsystem
