#pragma once

#include "link/TraceFile.h"

#include <QString>

// kelvo-cli --trace FILE and -v: switches the kelvo.* debug categories on and writes their
// lines as trace lines (link/TraceLine.h), as kelvo-sim --trace does: "PORT rx HEX",
// "PORT tx HEX" for every frame, "- note CATEGORY: TEXT" for stages, checks and the rest.
// Lasts as long as the object; one at a time.
class CliTrace
{
public:
  // path empty: standard error. A file is created (or replaced) only once the command reaches
  // a port or ends with anything but a usage error: a refused command leaves it as it was.
  bool open(const QString &path, QString *error);
  // The command ended with `status`.
  void finish(int status);
  ~CliTrace();
  // Why the trace file lost lines (full disk, I/O error); empty while none were lost.
  QString writeError() const
  {
    return m_commitError.isEmpty() ? m_file.writeError() : m_commitError;
  }

private:
  static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);

  void commit();

  TraceFile m_file;
  QString m_commitError;
  QtMessageHandler m_previous = nullptr;
  bool m_installed = false;
};
