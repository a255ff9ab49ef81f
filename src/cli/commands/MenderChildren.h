#pragma once

// kelvo-cli runs of its own commands (flash, backup, restore, test) as child processes, side by
// side, so that a deployment drives each processor exactly as those commands do.

#include "cli/CliCommand.h"

#include <QProcess>

#include <memory>
#include <vector>

class MenderChildren
{
public:
  struct Outcome
  {
    bool ok = false;
    QString error; // why the run failed, from its result line when it printed one
  };

  explicit MenderChildren(CliContext &ctx) : m_ctx(ctx) {}
  ~MenderChildren();

  // Starts `kelvo-cli --json ARGS` (with this run's --timeout and --baud); returns its index.
  int start(const QStringList &args);
  // Waits until every run has ended. A signal to this process ends the runs with SIGTERM (each
  // stops at a safe point and signs off) and returns false.
  bool waitAll();
  Outcome outcome(int index) const;

private:
  CliContext &m_ctx;
  std::vector<std::unique_ptr<QProcess>> m_runs;
  std::vector<QByteArray> m_out;
};
