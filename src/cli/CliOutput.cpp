#include "cli/CliOutput.h"

#include "cli/CliCommand.h"
#include "cli/CliEscape.h"
#include "cli/CliSignals.h"

#include <QCoreApplication>
#include <QJsonDocument>

void CliOutput::say(const QString &text)
{
  if (m_beforeMessage)
    m_beforeMessage();
  std::fprintf(m_err, "%s\n",
               cliescape::text(text, cliescape::Lines::Keep).toLocal8Bit().constData());
  std::fflush(m_err);
}

void CliOutput::data(const QString &line)
{
  if (m_json)
    return;
  std::fprintf(m_out, "%s\n", cliescape::text(line).toLocal8Bit().constData());
  std::fflush(m_out);
}

void CliOutput::event(const QString &type, const QJsonObject &fields)
{
  if (!m_json)
    return;
  QJsonObject o = fields;
  o.insert(QStringLiteral("event"), type);
  writeJson(o);
}

int CliOutput::done(const QJsonObject &fields)
{
  if (m_json) {
    QJsonObject o = fields;
    o.insert(QStringLiteral("result"), QStringLiteral("ok"));
    o.insert(QStringLiteral("exit"), cliexit::kDone);
    writeJson(o);
  }
  return cliexit::kDone;
}

int CliOutput::fail(int exitStatus, const QString &message, const QJsonObject &fields)
{
  // Whatever failed after a signal failed because of it.
  const bool interrupted = clisignals::interrupted();
  if (interrupted)
    exitStatus = cliexit::kInterrupted;
  // The signal is named once, whatever step noticed it.
  const QString text = interrupted && !message.startsWith(QLatin1String("stopped by "))
                           ? QCoreApplication::translate("Cli", "stopped by %1: %2")
                                 .arg(clisignals::signalName(), message)
                           : message;
  say(QStringLiteral("kelvo-cli: ") + text);
  // One result object per run: a later failure only adds its message.
  const bool first = !m_failed;
  m_failed = true;
  if (m_json && first) {
    QJsonObject o = fields;
    o.insert(QStringLiteral("result"),
             interrupted ? QStringLiteral("interrupted") : QStringLiteral("failed"));
    o.insert(QStringLiteral("exit"), exitStatus);
    o.insert(QStringLiteral("error"), text);
    writeJson(o);
  }
  return exitStatus;
}

void CliOutput::writeJson(const QJsonObject &object)
{
  // Flushed at once: a caller reading events line by line sees each as it happens.
  std::fprintf(m_out, "%s\n", QJsonDocument(object).toJson(QJsonDocument::Compact).constData());
  std::fflush(m_out);
}
