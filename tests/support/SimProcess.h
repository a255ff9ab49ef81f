#pragma once

#include <QProcess>
#include <QStringList>

#include <functional>

inline constexpr int kGenerousWaitMs = 30000;

// Runs build/bin/kelvo-sim for a test: starts it with the given arguments, takes the pty path
// from its first line of output, and stops it (SIGTERM, then kill) when done.
class SimProcess
{
public:
  explicit SimProcess(QStringList arguments = {});
  ~SimProcess();
  SimProcess(const SimProcess &) = delete;
  SimProcess &operator=(const SimProcess &) = delete;

  // False with errorText() when it does not start or prints no port within the time.
  bool start(int timeoutMs = 10000);
  void stop();
  // For runs that end by themselves (--vanish-after).
  bool waitForExit(int timeoutMs);

  QString portPath() const { return m_portPath; }
  QString errorText() const { return m_error; }
  QProcess &process() { return m_process; }

  static QString executable();

private:
  QStringList m_arguments;
  QProcess m_process;
  QString m_portPath;
  QString m_error;
};

// Runs the event loop until the condition holds or the time is up; returns the condition.
// The default bound is generous: it only ends a wait for something that is not coming, and a
// loaded machine may take seconds for what takes milliseconds when idle.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = kGenerousWaitMs);
