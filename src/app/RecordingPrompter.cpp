/*
 * Wraps another prompter and leaves a trail of the conversation in the support log: calls go on to
 * the inner prompter, and what was asked and how it was answered become notes. The waiting calls
 * write their notes around the inner call, while the Then calls hand back the inner prompter's id
 * and note the answer from a callback placed around the caller's own. Those callbacks hold `this`,
 * so this object and the log must still exist when an answer arrives.
 */
#include "app/RecordingPrompter.h"

#include "app/SupportLog.h"

#include <utility>

bool RecordingPrompter::askYesNo(const InfoLine &title, const InfoLine &text)
{
  // Noted before the box opens, so whatever else reaches the log while the user decides stands
  // between the question and its answer.
  m_record.note(QStringLiteral("asked: %1: %2").arg(title.english(), text.english()));
  const bool yes = m_inner.askYesNo(title, text);
  m_record.note(yes ? QStringLiteral("answer: Yes") : QStringLiteral("answer: No"));
  return yes;
}

void RecordingPrompter::showMessage(const InfoLine &title, const InfoLine &text, Icon icon)
{
  m_record.note(QStringLiteral("message: %1: %2").arg(title.english(), text.english()));
  m_inner.showMessage(title, text, icon);
}

// `closed` goes on unwrapped: the log tells that the message was shown, not when it was closed.
Prompter::QuestionId RecordingPrompter::showMessageThen(const InfoLine &title, const InfoLine &text,
                                                        Icon icon, std::function<void()> closed)
{
  m_record.note(QStringLiteral("message: %1: %2").arg(title.english(), text.english()));
  return m_inner.showMessageThen(title, text, icon, std::move(closed));
}

void RecordingPrompter::noteChoice(const QString &title, const QString &chosen)
{
  // One arg() call with both values replaces the markers in a single pass, so a file name that
  // contains %1 is written as it stands. An empty choice under the title Open gives "Open:
  // (cancelled)".
  m_record.note(QStringLiteral("%1: %2").arg(title, chosen.isEmpty() ? QStringLiteral("(cancelled)")
                                                                     : chosen));
}

// Gets only whether there was an answer, never the text. A confirmed but empty text still has a
// value and counts as answered; nullopt counts as cancelled.
void RecordingPrompter::noteText(const QString &title, const QString &label, bool answered)
{
  m_record.note(
      QStringLiteral("asked: %1: %2 (%3)")
          .arg(title, label, answered ? QStringLiteral("answered") : QStringLiteral("cancelled")));
}

QString RecordingPrompter::openFileName(const QString &title, const QString &filter)
{
  const QString chosen = m_inner.openFileName(title, filter);
  noteChoice(title, chosen);
  return chosen;
}

QString RecordingPrompter::saveFileName(const QString &title, const QString &filter)
{
  const QString chosen = m_inner.saveFileName(title, filter);
  noteChoice(title, chosen);
  return chosen;
}

std::optional<QString> RecordingPrompter::inputText(const QString &title, const QString &label,
                                                    const QString &initial, bool secret)
{
  std::optional<QString> text = m_inner.inputText(title, label, initial, secret);
  noteText(title, label, text.has_value());
  return text;
}

Prompter::QuestionId RecordingPrompter::askYesNoThen(const InfoLine &title, const InfoLine &text,
                                                     std::function<void(bool)> answer)
{
  m_record.note(QStringLiteral("asked: %1: %2").arg(title.english(), text.english()));
  return m_inner.askYesNoThen(title, text, [this, answer](bool yes) {
    // Noted before the caller hears it, so notes made by what the answer sets off follow it in the
    // log.
    m_record.note(yes ? QStringLiteral("answer: Yes") : QStringLiteral("answer: No"));
    answer(yes);
  });
}

Prompter::QuestionId RecordingPrompter::openFileNameThen(const QString &title,
                                                         const QString &filter,
                                                         std::function<void(QString)> answer)
{
  // The title is captured by copy, because the caller's string may be gone when the answer comes.
  return m_inner.openFileNameThen(title, filter, [this, title, answer](const QString &chosen) {
    noteChoice(title, chosen);
    answer(chosen);
  });
}

Prompter::QuestionId RecordingPrompter::saveFileNameThen(const QString &title,
                                                         const QString &filter,
                                                         std::function<void(QString)> answer)
{
  return m_inner.saveFileNameThen(title, filter, [this, title, answer](const QString &chosen) {
    noteChoice(title, chosen);
    answer(chosen);
  });
}

Prompter::QuestionId
RecordingPrompter::inputTextThen(const QString &title, const QString &label, const QString &initial,
                                 bool secret, std::function<void(std::optional<QString>)> answer)
{
  return m_inner.inputTextThen(title, label, initial, secret,
                               [this, title, label, answer](const std::optional<QString> &text) {
                                 noteText(title, label, text.has_value());
                                 answer(text);
                               });
}

void RecordingPrompter::closeQuestion(QuestionId id)
{
  // The Then calls return the inner prompter's ids unchanged, so an id needs no mapping on its way
  // back.
  m_inner.closeQuestion(id);
}
