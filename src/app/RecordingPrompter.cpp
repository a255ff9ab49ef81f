#include "app/RecordingPrompter.h"

#include "app/SupportLog.h"

bool RecordingPrompter::askYesNo(const QString &title, const QString &text)
{
  m_record.note(QStringLiteral("asked: %1: %2").arg(title, text));
  const bool yes = m_inner.askYesNo(title, text);
  m_record.note(yes ? QStringLiteral("answer: Yes") : QStringLiteral("answer: No"));
  return yes;
}

void RecordingPrompter::showMessage(const QString &title, const QString &text, Icon icon)
{
  m_record.note(QStringLiteral("message: %1: %2").arg(title, text));
  m_inner.showMessage(title, text, icon);
}

QString RecordingPrompter::openFileName(const QString &title, const QString &filter)
{
  const QString chosen = m_inner.openFileName(title, filter);
  m_record.note(QStringLiteral("%1: %2").arg(title, chosen.isEmpty() ? QStringLiteral("(cancelled)")
                                                                     : chosen));
  return chosen;
}

QString RecordingPrompter::saveFileName(const QString &title, const QString &filter)
{
  const QString chosen = m_inner.saveFileName(title, filter);
  m_record.note(QStringLiteral("%1: %2").arg(title, chosen.isEmpty() ? QStringLiteral("(cancelled)")
                                                                     : chosen));
  return chosen;
}

std::optional<QString> RecordingPrompter::inputText(const QString &title, const QString &label,
                                                    const QString &initial, bool secret)
{
  std::optional<QString> text = m_inner.inputText(title, label, initial, secret);
  m_record.note(
      QStringLiteral("asked: %1: %2 (%3)")
          .arg(title, label, text ? QStringLiteral("answered") : QStringLiteral("cancelled")));
  return text;
}
