#pragma once

#include "link/Prompter.h"

#include <QPointer>
#include <QWidget>

// Answers the preset transfers' questions with the window's dialogs: message boxes, file
// dialogs and, for the rename, TFRenameForm.
class SaveLoadPrompter : public Prompter
{
public:
  explicit SaveLoadPrompter(QWidget *parent = nullptr) : parent(parent) {}
  void setParentWidget(QWidget *w) { parent = w; }

  bool askYesNo(const QString &title, const QString &text) override;
  void showMessage(const QString &title, const QString &text, Icon icon) override;
  QString openFileName(const QString &title, const QString &filter) override;
  QString saveFileName(const QString &title, const QString &filter) override;
  std::optional<QString> inputText(const QString &title, const QString &label,
                                   const QString &initial, bool secret) override;

  // "Description(*x)|*x|..." as a file dialog filter.
  static QString dialogFilter(const QString &filter);

private:
  QPointer<QWidget> parent;
};
