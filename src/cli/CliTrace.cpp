#include "cli/CliTrace.h"

#include "cli/CliCommand.h"

#include <QLoggingCategory>

namespace {
CliTrace *g_trace = nullptr;
TraceFile *g_file = nullptr;
} // namespace

namespace {
// Lines held before the trace file is made; past this it is made at once.
constexpr qsizetype kHeldBytes = 256 * 1024;
qsizetype g_held = 0;
} // namespace

bool CliTrace::open(const QString &path, QString *error)
{
  g_held = 0;
  if (path.isEmpty()) {
    if (!m_file.open(path, error))
      return false;
  } else {
    m_file.openLater(path);
  }
  g_trace = this;
  g_file = &m_file;
  QLoggingCategory::setFilterRules(QStringLiteral("kelvo.*.debug=true"));
  m_previous = qInstallMessageHandler(&CliTrace::handle);
  m_file.writeSide(TraceSide::Host, QStringLiteral("kelvo-cli"));
  m_installed = true;
  return true;
}

void CliTrace::commit()
{
  if (!m_file.isPending())
    return;
  QString error;
  if (!m_file.commit(&error))
    m_commitError = error;
}

void CliTrace::finish(int status)
{
  // A usage error is told before anything is opened or sent.
  if (status == cliexit::kUsage && m_file.isPending())
    m_file.discard();
  else
    commit();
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
  // The command has reached a port (or says much): the file is made now.
  g_held += text.size();
  if (g_file->isPending() &&
      (category.startsWith(QLatin1String("kelvo.link")) || g_held > kHeldBytes))
    g_trace->commit();
}
