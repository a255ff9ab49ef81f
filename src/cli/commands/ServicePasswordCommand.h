#pragma once

// The service password on the command line: set-service-password stores it, and flash --service
// reads it the same way (its file, or the terminal without echo).
#include "cli/CliCommand.h"

#include <QCommandLineOption>
#include <QString>

#include <optional>

namespace servicepassword {

// --password-file FILE, the first line of which is the password.
QCommandLineOption fileOption();
// The password from --password-file or asked on the terminal without echo; nullopt with
// `error` set when there is none.
std::optional<QString> read(CliContext &ctx, const QString &label, QString *error);
// --password-file, when given, is checked as every input is before anything else is opened.
bool fileUsable(CliContext &ctx);

} // namespace servicepassword
