#pragma once

#include <QString>
#include <optional>

// The questions the device work asks its user. The window answers them with dialogs, the
// command line with its flags, and tests with scripted answers.
class Prompter
{
public:
  enum class Icon { Information, Warning, Error };

  virtual ~Prompter() = default;

  // A Yes/No question; true for Yes.
  virtual bool askYesNo(const QString &title, const QString &text) = 0;
  // A message with one OK button.
  virtual void showMessage(const QString &title, const QString &text, Icon icon) = 0;
  // A file to read; empty when cancelled.
  virtual QString openFileName(const QString &title, const QString &filter) = 0;
  // A file to write; empty when cancelled.
  virtual QString saveFileName(const QString &title, const QString &filter) = 0;
  // A line of text (hidden when secret); nullopt when cancelled.
  virtual std::optional<QString> inputText(const QString &title, const QString &label,
                                           const QString &initial, bool secret) = 0;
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
