#pragma once

#include "cli/CliContext.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <optional>

class CliOutput;

// kelvo-cli's option parsing: one parser that knows every command's options (so they may
// stand anywhere), the common options read into CliOptions, and the hint for a mistyped one.
namespace cliarguments {

// Adds the common options and every registered command's own options to the parser.
void addOptions(QCommandLineParser &parser);
// " (did you mean --NAME?)" for an unknown option, or empty.
QString nearestOptionHint(const QString &unknown, const QList<QCommandLineOption> &options);
// Every option of every command, the common ones first.
QList<QCommandLineOption> allOptions();
// The common options' values; nullopt when one is unusable (reported through `out`, exit
// status in `status`).
std::optional<CliOptions> commonValues(const QCommandLineParser &parser, CliOutput &out,
                                       int *status);

} // namespace cliarguments
