#pragma once

#include <QString>

// The system-dependent half of the file rule, one implementation per system
// (FileSystemAccessUnix.cpp, FileSystemAccessWin.cpp).
namespace filecheck::sys {

enum class ReadCheck { Readable, NotRegular, Failed };

// Opens path for reading without blocking and looks at what was opened; on Failed, why.
ReadCheck tryRead(const QString &path, QString *why);
// Whether a file may be created in folder; on false, why.
bool folderWritable(const QString &folder, QString *why);
// Whether the existing file path may be written; on false, why.
bool fileWritable(const QString &path, QString *why);

} // namespace filecheck::sys
