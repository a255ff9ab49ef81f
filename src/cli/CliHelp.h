#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

struct CliCommandSpec;

// What kelvo-cli says about itself: the options every command takes, the general help with
// the command list, and a command's own help.
namespace clihelp {

QList<QCommandLineOption> commonOptions();
// The options as help lines, "  --port P                Serial port ...".
QString optionsText(const QList<QCommandLineOption> &options);
QString generalHelp();
QString commandHelp(const CliCommandSpec &command);

} // namespace clihelp
