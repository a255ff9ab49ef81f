#pragma once

#include "link/DeviceLink.h"
#include "session/ProcessorSession.h"

#include <QByteArray>
#include <QList>
#include <optional>

struct CliContext;

// A command's processor session on one port: opens it at --baud with the settings of
// config.ini, and waits for frames bounded by --timeout. Failures are reported through
// ctx.out.fail (message and JSON result) before the call returns, so a command only returns
// cliexit::kFailed:
//
//   CliLink session(ctx);                 // the one --port; or CliLink(ctx, port)
//   if (!session.open()) return cliexit::kFailed;
//   session.link().send(frame);
//   const auto reply = session.waitForFrame(NAMELIST, "the preset names");
//   if (!reply) return cliexit::kFailed;  // "no answer ...: the preset names within 5 s"
//
// On destruction the session ends: answers the link still owes are written (bounded), then
// the port closes; no reply reaches a flow after that.
class CliLink
{
public:
  static constexpr int kDefaultWaitMs = 5000;
  // Frames kept for waitForFrame; older ones are dropped so a flood cannot grow memory.
  static constexpr int kPendingLimit = 64;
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
  DeviceLink &link() { return m_session.link(); }
  QString port() const { return m_port; }

  // The first frame with this code received since open() and not yet taken; nullopt (and
  // reported) when none comes within --timeout (default timeoutMs) or the port is lost.
  std::optional<QByteArray> waitForFrame(quint16 code, const QString &what,
                                         int defaultTimeoutMs = kDefaultWaitMs);
  // Like waitForFrame, without reporting a failure.
  std::optional<QByteArray> takeFrame(quint16 code, int timeoutMs);

  // Frames received and not yet taken (the newest kPendingLimit).
  const QList<QByteArray> &pending() const { return m_pending; }
  bool lost() const { return !m_lostReason.isEmpty(); }
  QString lostReason() const { return m_lostReason; }

private:
  CliContext &m_ctx;
  QString m_port;
  ProcessorSession m_session;
  QList<QByteArray> m_pending;
  QString m_lostReason;
  QString m_lastPortError;
  int m_failureStatus = 0;
};
