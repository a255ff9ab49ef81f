#include "support/ChildProcess.h"

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace childprocess {

void endWithTest(QProcess &process)
{
  // The system sends SIGTERM to the child when the test's process goes, and it was gone
  // already when its parent is no longer the one that started it. Only async-signal-safe
  // calls between fork and exec.
  const pid_t test = ::getpid();
  process.setChildProcessModifier([test] {
    if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != test)
      ::_exit(127);
  });
}

} // namespace childprocess
