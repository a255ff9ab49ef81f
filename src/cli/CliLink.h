#pragma once

#include "link/DeviceLink.h"

#include <QByteArray>
#include <QList>
#include <optional>

struct CliContext;

// A command's session with one processor: opens a DeviceLink on the port at --baud with the
// settings of config.ini, and waits for frames bounded by --timeout. Failures are reported
// through ctx.out.fail (message and JSON result) before the call returns, so a command only
// returns cliexit::kFailed:
//
//   CliLink session(ctx);                 // the one --port; or CliLink(ctx, port)
//   if (!session.open()) return cliexit::kFailed;
//   session.link().send(frame);
//   const auto reply = session.waitForFrame(NAMELIST, "the preset names");
//   if (!reply) return cliexit::kFailed;  // "no answer ...: the preset names within 5 s"
class CliLink
{
public:
  static constexpr int kDefaultWaitMs = 5000;

  explicit CliLink(CliContext &ctx, QString port = {});
  ~CliLink();

  // False (reported, exit status 1) when the port cannot be opened; a usage error (already
  // reported, exit status 2 in usageStatus()) when no single --port was given.
  bool open();
  int failureStatus() const { return m_failureStatus; }

  DeviceLink &link() { return m_link; }
  QString port() const { return m_port; }

  // The first frame with this code received since open() and not yet taken; nullopt (and
  // reported) when none comes within --timeout (default timeoutMs) or the port is lost.
  std::optional<QByteArray> waitForFrame(quint16 code, const QString &what,
                                         int defaultTimeoutMs = kDefaultWaitMs);
  // Like waitForFrame, without reporting a failure.
  std::optional<QByteArray> takeFrame(quint16 code, int timeoutMs);

  // Frames received and not yet taken.
  const QList<QByteArray> &pending() const { return m_pending; }
  bool lost() const { return !m_lostReason.isEmpty(); }

private:
  CliContext &m_ctx;
  QString m_port;
  DeviceLink m_link;
  QList<QByteArray> m_pending;
  QString m_lostReason;
  int m_failureStatus = 0;
};
