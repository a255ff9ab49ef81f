#pragma once

#include "link/Prompter.h"

// Answers the file questions with names given in advance (command-line arguments) and passes
// every other question on to another prompter.
class FileArgumentPrompter : public Prompter
{
public:
  explicit FileArgumentPrompter(Prompter &next) : next(next) {}

  QString openFile;
  QString saveFile;

  bool askYesNo(const QString &title, const QString &text) override
  {
    return next.askYesNo(title, text);
  }
  void showMessage(const QString &title, const QString &text, Icon icon) override
  {
    next.showMessage(title, text, icon);
  }
  QString openFileName(const QString &, const QString &) override { return openFile; }
  QString saveFileName(const QString &, const QString &) override { return saveFile; }
  std::optional<QString> inputText(const QString &title, const QString &label,
                                   const QString &initial, bool secret) override
  {
    return next.inputText(title, label, initial, secret);
  }

private:
  Prompter &next;
};
