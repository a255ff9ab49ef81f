#pragma once

#include "session/Prompter.h"

#include <QPointer>

class QWidget;

// The windows' answers to the device work's questions, one for the main window and the preset
// manager alike: modal message boxes (No is the default answer), file dialogs and the input
// dialog, over the window the user is working in.
class DialogPrompter : public Prompter
{
public:
  explicit DialogPrompter(QWidget *parent = nullptr) : m_parent(parent) {}
  // The window dialogs belong to when no window of the program is active.
  void setParent(QWidget *parent) { m_parent = parent; }

  bool askYesNo(const QString &title, const QString &text) override;
  void showMessage(const QString &title, const QString &text, Icon icon) override;
  QString openFileName(const QString &title, const QString &filter) override;
  // The name as chosen: the caller adds its suffix and asks before replacing a file.
  QString saveFileName(const QString &title, const QString &filter) override;
  std::optional<QString> inputText(const QString &title, const QString &label,
                                   const QString &initial, bool secret) override;

  // "Description(*x)|*x|..." as a file dialog filter; other filters stay as they are.
  static QString dialogFilter(const QString &filter);

private:
  QWidget *parentWidget() const;

  QPointer<QWidget> m_parent;
};
