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
  // path empty: standard error.
  bool open(const QString &path, QString *error);
  ~CliTrace();
  // Why the trace file lost lines (full disk, I/O error); empty while none were lost.
  QString writeError() const { return m_file.writeError(); }

private:
  static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);

  TraceFile m_file;
  QtMessageHandler m_previous = nullptr;
  bool m_installed = false;
};
