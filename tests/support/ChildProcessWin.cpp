#include "support/ChildProcess.h"

#include <QProcess>

#include <windows.h>

namespace childprocess {

namespace {

// One job for the test's process: when its last handle closes with the process, Windows ends
// every process in it.
HANDLE testJob()
{
  static const HANDLE job = [] {
    HANDLE j = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (j)
      SetInformationJobObject(j, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    return j;
  }();
  return job;
}

} // namespace

void endWithTest(QProcess &process)
{
  QObject::connect(&process, &QProcess::started, &process, [&process] {
    HANDLE child =
        OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, DWORD(process.processId()));
    if (child && testJob())
      AssignProcessToJobObject(testJob(), child);
    if (child)
      CloseHandle(child);
  });
}

} // namespace childprocess
