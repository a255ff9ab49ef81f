#include "cli/CliLink.h"

#include "cli/CliCommand.h"
#include "cli/CliSignals.h"
#include "settings/DeviceSettings.h"

#include <QCoreApplication>
#include <QJsonObject>

CliLink::CliLink(CliContext &ctx, QString port, std::optional<LinkSettings> settings)
    : m_ctx(ctx), m_port(std::move(port)),
      m_session(settings ? *settings : DeviceSettings::standard().linkSettings())
{
  // The session decides when the port is gone. On a terminal the system's own words name the cause
  // best; they come just before the loss.
  QObject::connect(&m_session, &ProcessorSession::portError, &m_session,
                   [this](const QString &detail) { m_lastPortError = detail; });
  QObject::connect(&m_session, &ProcessorSession::portLost, &m_session,
                   [this](const QString &reason) {
                     m_lostReason = m_lastPortError.isEmpty() ? reason : m_lastPortError;
                   });
  QObject::connect(&m_session, &ProcessorSession::infoLine, &m_session,
                   [this](const QString &line) {
                     m_ctx.out.event(QStringLiteral("info"), {{"text", line}});
                   });
}

CliLink::~CliLink()
{
  // Answers the link owes (an ADDRANSWER) reach the wire, within a bound; after a signal the
  // processor is told that the host goes.
  m_session.close(kCloseFlushMs, m_ctx.interrupted() ? ProcessorSession::SignOff::Send
                                                     : ProcessorSession::SignOff::No);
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
  // Settings that cannot be used stop the command before the port is touched.
  if (!m_ctx.checkSettings()) {
    m_failureStatus = cliexit::kUsage;
    return false;
  }
  const DeviceLink::OpenResult opened = m_session.connectTo(m_port, m_ctx.options.baud);
  if (!opened && m_ctx.interrupted()) {
    m_failureStatus = cliexit::kInterrupted;
    m_ctx.out.fail(cliexit::kInterrupted,
                   QCoreApplication::translate("Cli", "stopped by %1 while opening %2 (%3)")
                       .arg(clisignals::signalName(), m_port, opened.reason),
                   {{"port", m_port}});
    return false;
  }
  if (!opened) {
    // The same words as the window's: the port, why, and what the system shows about it.
    // A line of the command's own: after "kelvo-cli: " it starts in lower case. The port's own
    // words stay in the result for scripts.
    QString text = opened.text();
    text[0] = text[0].toLower();
    m_ctx.out.fail(
        cliexit::kFailed, text,
        {{"port", m_port}, {"reason", opened.reason}, {"diagnosis", opened.diagnosis.toJson()}});
    m_failureStatus = cliexit::kFailed;
    return false;
  }
  m_ctx.out.event(QStringLiteral("opened"), {{"port", m_port}, {"baud", m_ctx.options.baud}});
  return true;
}

int CliLink::failUnanswered(const QString &what, int timeoutMs)
{
  m_failureStatus = cliexit::kFailed;
  if (m_ctx.interrupted())
    return m_ctx.out.fail(
        cliexit::kInterrupted,
        QCoreApplication::translate("Cli", "stopped by %1 while waiting for %2 on %3")
            .arg(clisignals::signalName(), what, m_port),
        {{"port", m_port}, {"waitedFor", what}});
  if (lost())
    return m_ctx.out.fail(cliexit::kFailed, m_lostReason, {{"port", m_port}});
  return m_ctx.out.fail(
      cliexit::kFailed,
      QCoreApplication::translate("Cli", "no answer from the processor on %1: %2 did not arrive "
                                         "within %3 s")
          .arg(m_port, what, QString::number(timeoutMs / 1000.0)),
      {{"port", m_port}, {"waitedFor", what}});
}
