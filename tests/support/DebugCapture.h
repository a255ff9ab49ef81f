#pragma once

#include <QLoggingCategory>
#include <QStringList>

// Collects the "kelvo.link" lines written while it lives (the category is switched on for
// that time). One capture at a time.
class DebugCapture
{
public:
  DebugCapture()
  {
    s_current = this;
    QLoggingCategory::setFilterRules(QStringLiteral("kelvo.link.debug=true"));
    m_previous = qInstallMessageHandler(&DebugCapture::handle);
  }
  ~DebugCapture()
  {
    qInstallMessageHandler(m_previous);
    QLoggingCategory::setFilterRules(QString());
    s_current = nullptr;
  }
  DebugCapture(const DebugCapture &) = delete;
  DebugCapture &operator=(const DebugCapture &) = delete;

  QStringList lines;

private:
  static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
  {
    if (s_current && context.category && qstrcmp(context.category, "kelvo.link") == 0) {
      s_current->lines << text;
      return;
    }
    if (s_current && s_current->m_previous)
      s_current->m_previous(type, context, text);
  }
  inline static DebugCapture *s_current = nullptr;
  QtMessageHandler m_previous = nullptr;
};
