#include "cli/CliLink.h"

#include "cli/CliCommand.h"
#include "cli/CliSignals.h"
#include "link/DeviceSettings.h"
#include "link/Frame.h"
#include "link/PortDiagnostics.h"

#include <QJsonObject>

CliLink::CliLink(CliContext &ctx, QString port)
    : m_ctx(ctx), m_port(std::move(port)), m_link(DeviceSettings::standard().linkSettings())
{
  QObject::connect(&m_link, &DeviceLink::frameReceived,
                   [this](const QByteArray &frame) { m_pending << frame; });
  QObject::connect(&m_link, &DeviceLink::portLost,
                   [this](const QString &reason) { m_lostReason = reason; });
  QObject::connect(&m_link, &DeviceLink::infoLine, [this](const QString &line) {
    m_ctx.out.event(QStringLiteral("info"), {{"text", line}});
  });
}

CliLink::~CliLink()
{
  // Let queued frames (answers the link gave on its own) reach the wire before closing; after
  // a signal the processor is told that the host goes.
  if (m_link.isConnected()) {
    if (m_ctx.interrupted())
      m_link.sendSignOff();
    m_ctx.settle([this] { return m_link.transport().isIdle(); }, 1500);
    m_link.transport().waitForBytesWritten(200);
  }
  m_link.close();
}

bool CliLink::open()
{
  if (m_port.isEmpty()) {
    m_port = m_ctx.singlePort();
    if (m_port.isEmpty()) {
      m_failureStatus = cliexit::kUsage;
      return false;
    }
  }
  if (!m_link.open(m_port, m_ctx.options.baud)) {
    // What the system shows about the port: its group, other holders, port-grabbing services.
    const PortDiagnosis diagnosis = PortDiagnostics().diagnose(m_port);
    const QString hint =
        diagnosis.hasProblem() ? QStringLiteral(". ") + diagnosis.summary() : QString();
    m_ctx.out.fail(cliexit::kFailed,
                   QStringLiteral("cannot open %1: %2%3").arg(m_port, m_link.openError(), hint),
                   {{"port", m_port}, {"diagnosis", diagnosis.toJson()}});
    m_failureStatus = cliexit::kFailed;
    return false;
  }
  m_ctx.out.event(QStringLiteral("opened"), {{"port", m_port}, {"baud", m_ctx.options.baud}});
  return true;
}

std::optional<QByteArray> CliLink::takeFrame(quint16 code, int timeoutMs)
{
  std::optional<QByteArray> found;
  m_ctx.waitUntil(
      [&] {
        for (qsizetype i = 0; i < m_pending.size(); ++i)
          if (frameCode(m_pending.at(i)) == code) {
            found = m_pending.takeAt(i);
            return true;
          }
        return lost();
      },
      timeoutMs);
  return found;
}

std::optional<QByteArray> CliLink::waitForFrame(quint16 code, const QString &what,
                                                int defaultTimeoutMs)
{
  const int timeoutMs = m_ctx.options.timeoutOr(defaultTimeoutMs);
  auto frame = takeFrame(code, timeoutMs);
  if (!frame) {
    m_failureStatus = cliexit::kFailed;
    if (m_ctx.interrupted())
      m_ctx.out.fail(cliexit::kInterrupted,
                     QStringLiteral("stopped by %1 while waiting for %2 on %3")
                         .arg(clisignals::signalName(), what, m_port),
                     {{"port", m_port}, {"waitedFor", what}});
    else if (lost())
      m_ctx.out.fail(cliexit::kFailed, m_lostReason, {{"port", m_port}});
    else
      m_ctx.out.fail(cliexit::kFailed,
                     QStringLiteral("no answer from the processor on %1: %2 did not arrive "
                                    "within %3 s")
                         .arg(m_port, what, QString::number(timeoutMs / 1000.0)),
                     {{"port", m_port}, {"waitedFor", what}});
  }
  return frame;
}
