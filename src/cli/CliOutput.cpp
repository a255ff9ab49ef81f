#include "cli/CliOutput.h"

#include "cli/CliCommand.h"

#include <QJsonDocument>

void CliOutput::say(const QString &text)
{
  std::fprintf(m_err, "%s\n", text.toLocal8Bit().constData());
  std::fflush(m_err);
}

void CliOutput::data(const QString &line)
{
  if (m_json)
    return;
  std::fprintf(m_out, "%s\n", line.toLocal8Bit().constData());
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
  say(QStringLiteral("kelvo-cli: ") + message);
  if (m_json) {
    QJsonObject o = fields;
    o.insert(QStringLiteral("result"), QStringLiteral("failed"));
    o.insert(QStringLiteral("exit"), exitStatus);
    o.insert(QStringLiteral("error"), message);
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
