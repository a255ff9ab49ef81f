#pragma once

#include <QByteArray>
#include <QString>

// File-name clean-up and whole-file writes shared by the preset and backup files.
namespace filewriting {

// The name with leading and trailing blanks and control characters removed.
QString trimmedName(const QString &name);

// Writes `bytes` as the whole content of `path`, replacing the file only once everything is
// written. Returns an empty text on success, else a sentence naming the file and the reason.
QString writeWholeFile(const QString &path, const QByteArray &bytes);

} // namespace filewriting
