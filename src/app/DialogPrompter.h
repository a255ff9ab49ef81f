#pragma once

#include "session/Prompter.h"

#include <QObject>
#include <QPointer>

#include <map>

class QDialog;
class QFileDialog;
class QMessageBox;
class QWidget;

// The windows' answers to the device work's questions, one for the main window and the preset
// manager alike: message boxes (No is the default answer), file dialogs and the input dialog,
// over the window the user is working in. A message never waits: its box opens window-modal
// and the caller goes on. A flow's questions (the ...Then ones) are
// window-modal dialogs opened with open(): the flow goes on from their answer, never from inside
// a nested event loop, and one open at a time can be closed unanswered.
class DialogPrompter : public Prompter
{
public:
  explicit DialogPrompter(QWidget *parent = nullptr) : m_parent(parent) {}
  ~DialogPrompter() override;
  // The window dialogs belong to when no window of the program is active.
  void setParent(QWidget *parent) { m_parent = parent; }

  bool askYesNo(const InfoLine &title, const InfoLine &text) override;
  void showMessage(const InfoLine &title, const InfoLine &text, Icon icon) override;
  QString openFileName(const QString &title, const QString &filter) override;
  // The name as chosen: the caller adds its suffix and asks before replacing a file.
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
  // The question asked last of those open now; nullptr when none is open.
  QDialog *openQuestion() const;

  // A message box with one OK button, window-modal over `parent` and opened without waiting;
  // it frees itself once closed.
  static QMessageBox *openMessage(QWidget *parent, const QString &title, const QString &text,
                                  Icon icon);

  // "Description(*x)|*x|..." as a file dialog filter; other filters stay as they are.
  static QString dialogFilter(const QString &filter);

private:
  QWidget *parentWidget() const;
  // The box openMessage() opens, not open yet.
  static QMessageBox *messageBox(QWidget *parent, const QString &title, const QString &text,
                                 Icon icon);
  // Opens `dialog` window-modal as an open question; `done` runs once it is answered, or
  // `unanswered` when it is deleted before that (with its window).
  QuestionId ask(QDialog *dialog, std::function<void(int result)> done,
                 std::function<void()> unanswered);
  QFileDialog *fileDialog(const QString &title, const QString &filter) const;
  // Opens a file dialog; its answer is the file chosen, empty when none was.
  QuestionId askFile(QFileDialog *dlg, std::function<void(QString)> answer);

  QPointer<QWidget> m_parent;
  QObject m_context; // ends the connections to the questions with this prompter
  std::map<QuestionId, QPointer<QDialog>> m_open; // the questions open, oldest first
  QuestionId m_asked = 0;                         // counts the questions
};
