#pragma once

#include "session/ProcessorSession.h"

#include <optional>

struct CliContext;

// A command's processor session on one port: opens it at --baud with the settings of
// config.ini, passes the session's Info lines on as events and keeps why the port was lost.
// A failed open is reported through ctx.out.fail (message and JSON result) before the call
// returns, so the command only returns failureStatus():
//
//   CliLink session(ctx);                 // the one --port; or CliLink(ctx, port)
//   if (!session.open()) return session.failureStatus();
//   session.session().startTest(timeoutMs); // a flow of the session; its end is a signal
//
// On destruction the session ends: answers the link still owes are written (bounded), then
// the port closes; no reply reaches a flow after that.
class CliLink
{
public:
  // How long a command waits for the processor unless --timeout says otherwise.
  static constexpr int kDefaultWaitMs = 5000;
  // How long the end waits for answers the link still owes (an ADDRANSWER waits 1 s).
  static constexpr int kCloseFlushMs = 1500;

  // `settings` replace those of the standard config.ini.
  explicit CliLink(CliContext &ctx, QString port = {},
                   std::optional<LinkSettings> settings = std::nullopt);
  ~CliLink();

  // False (reported, exit status 1) when the port cannot be opened; a usage error (already
  // reported, exit status 2 in usageStatus()) when no single --port was given.
  bool open();
  int failureStatus() const { return m_failureStatus; }

  ProcessorSession &session() { return m_session; }
  QString port() const { return m_port; }

  // Reports a flow that did not end: stopped by a signal, the port lost, or `what` not
  // answered within timeoutMs. Returns the exit status.
  int failUnanswered(const QString &what, int timeoutMs);

  bool lost() const { return !m_lostReason.isEmpty(); }
  QString lostReason() const { return m_lostReason; }

private:
  CliContext &m_ctx;
  QString m_port;
  ProcessorSession m_session;
  QString m_lostReason;
  QString m_lastPortError;
  int m_failureStatus = 0;
};
