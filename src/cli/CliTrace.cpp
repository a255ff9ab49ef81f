#include "cli/CliTrace.h"

#include <QLoggingCategory>

namespace {
CliTrace *g_trace = nullptr;
TraceFile *g_file = nullptr;
} // namespace

bool CliTrace::open(const QString &path, QString *error)
{
  if (!m_file.open(path, error))
    return false;
  g_trace = this;
  g_file = &m_file;
  QLoggingCategory::setFilterRules(QStringLiteral("kelvo.*.debug=true"));
  m_previous = qInstallMessageHandler(&CliTrace::handle);
  m_file.writeSide(TraceSide::Host, QStringLiteral("kelvo-cli"));
  m_installed = true;
  return true;
}

CliTrace::~CliTrace()
{
  if (!m_installed)
    return;
  qInstallMessageHandler(m_previous);
  QLoggingCategory::setFilterRules(QString());
  g_trace = nullptr;
  g_file = nullptr;
}

void CliTrace::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
  const QLatin1StringView category(context.category ? context.category : "");
  if (!g_file || !category.startsWith(QLatin1String("kelvo."))) {
    if (g_trace && g_trace->m_previous)
      g_trace->m_previous(type, context, text);
    return;
  }
  // The link writes frames and port events as trace lines already ("PORT rx HEX").
  const TraceParse parsed =
      category == QLatin1String("kelvo.link.frames") ? TraceLine::parseBody(text) : TraceParse{};
  if (parsed.status == TraceParse::Status::Line && !parsed.line.port.isEmpty())
    g_file->line(text);
  else
    g_file->note(category.sliced(6).toString() + QStringLiteral(": ") + text);
}
