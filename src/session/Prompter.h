#pragma once

#include "i18n/InfoLine.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

// The questions the device work asks its user. The window answers them with dialogs, the
// command line with its flags, and tests with scripted answers.
class Prompter
{
public:
  enum class Icon { Information, Warning, Error };

  virtual ~Prompter() = default;

  // Questions and messages carry their untranslated texts: the person sees them in their
  // language, while the support log records them in English.
  // A Yes/No question; true for Yes.
  virtual bool askYesNo(const InfoLine &title, const InfoLine &text) = 0;
  // A message with one OK button; the flow does not wait for it to be closed.
  virtual void showMessage(const InfoLine &title, const InfoLine &text, Icon icon) = 0;
  // A file to read; empty when cancelled.
  virtual QString openFileName(const QString &title, const QString &filter) = 0;
  // A file to write; empty when cancelled.
  virtual QString saveFileName(const QString &title, const QString &filter) = 0;
  // A line of text (hidden when secret); nullopt when cancelled.
  virtual std::optional<QString> inputText(const QString &title, const QString &label,
                                           const QString &initial, bool secret) = 0;

  // The same questions for a flow that must not wait inside one: the answer comes through
  // `answer`, once, at once (the command line, scripts) or when the user has answered a
  // window-modal dialog. Each returns the question's number while it is open (0 when it was
  // answered at once); after closeQuestion() with that number its answer never comes.
  using QuestionId = quint64;
  virtual QuestionId askYesNoThen(const InfoLine &title, const InfoLine &text,
                                  std::function<void(bool)> answer)
  {
    answer(askYesNo(title, text));
    return 0;
  }
  virtual QuestionId openFileNameThen(const QString &title, const QString &filter,
                                      std::function<void(QString)> answer)
  {
    answer(openFileName(title, filter));
    return 0;
  }
  virtual QuestionId saveFileNameThen(const QString &title, const QString &filter,
                                      std::function<void(QString)> answer)
  {
    answer(saveFileName(title, filter));
    return 0;
  }
  virtual QuestionId inputTextThen(const QString &title, const QString &label,
                                   const QString &initial, bool secret,
                                   std::function<void(std::optional<QString>)> answer)
  {
    answer(inputText(title, label, initial, secret));
    return 0;
  }
  // A message the flow goes on from only once it is closed (the program ends after it, say).
  virtual QuestionId showMessageThen(const InfoLine &title, const InfoLine &text, Icon icon,
                                     std::function<void()> closed)
  {
    showMessage(title, text, icon);
    closed();
    return 0;
  }
  // Closes question `id` if it is still open; other questions stay.
  virtual void closeQuestion(QuestionId id) { Q_UNUSED(id); }
};

// How a flow words its end for the user; each front end shows it in its own way (the window
// in a message box, the command line on its terminal). An empty title: the message goes under
// the program's own caption.
struct UserMessage
{
  QString title;
  QString text;
  Prompter::Icon icon = Prompter::Icon::Information;
};
