#pragma once

#include "link/Prompter.h"

class QWidget;

// The window's answers to the device work's questions: modal message boxes, file dialogs and
// the input dialog, centred on the parent.
class DialogPrompter : public Prompter
{
public:
  explicit DialogPrompter(QWidget *parent = nullptr) : m_parent(parent) {}
  void setParent(QWidget *parent) { m_parent = parent; }

  bool askYesNo(const QString &title, const QString &text) override;
  void showMessage(const QString &title, const QString &text, Icon icon) override;
  QString openFileName(const QString &title, const QString &filter) override;
  QString saveFileName(const QString &title, const QString &filter) override;
  std::optional<QString> inputText(const QString &title, const QString &label,
                                   const QString &initial, bool secret) override;

private:
  QWidget *m_parent;
};
