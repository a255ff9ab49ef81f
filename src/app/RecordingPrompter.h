#pragma once

#include "session/Prompter.h"

class SupportLog;

// Passes every question and message on to the window's prompter and writes it, with the
// answer, into the support log in English, whatever language the window speaks. Typed text is
// never written: it may be a passphrase.
class RecordingPrompter : public Prompter
{
public:
  RecordingPrompter(Prompter &inner, SupportLog &record) : m_inner(inner), m_record(record) {}

  bool askYesNo(const InfoLine &title, const InfoLine &text) override;
  void showMessage(const InfoLine &title, const InfoLine &text, Icon icon) override;
  QString openFileName(const QString &title, const QString &filter) override;
  QString saveFileName(const QString &title, const QString &filter) override;
  std::optional<QString> inputText(const QString &title, const QString &label,
                                   const QString &initial, bool secret) override;
  QuestionId askYesNoThen(const InfoLine &title, const InfoLine &text,
                          std::function<void(bool)> answer) override;
  QuestionId openFileNameThen(const QString &title, const QString &filter,
                              std::function<void(QString)> answer) override;
  QuestionId saveFileNameThen(const QString &title, const QString &filter,
                              std::function<void(QString)> answer) override;
  QuestionId inputTextThen(const QString &title, const QString &label, const QString &initial,
                           bool secret,
                           std::function<void(std::optional<QString>)> answer) override;
  QuestionId showMessageThen(const InfoLine &title, const InfoLine &text, Icon icon,
                             std::function<void()> closed) override;
  void closeQuestion(QuestionId id) override;

private:
  void noteChoice(const QString &title, const QString &chosen);
  void noteText(const QString &title, const QString &label, bool answered);

  Prompter &m_inner;
  SupportLog &m_record;
};
