/*
 * Puts questions to the user as Qt dialogs, in two ways. The plain calls for yes/no, file names
 * and text wait for the dialog and return its answer. The ...Then calls build a dialog and pass it
 * to ask(), which files it in m_open under a new id, opens it and returns at once. An entry in
 * m_open is the right to answer: the finished handler, the destroyed handler and closeQuestion()
 * each remove it first, so a question's callback runs at most once, and not at all after
 * closeQuestion().
 */
#include "app/DialogPrompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include <utility>

QWidget *DialogPrompter::parentWidget() const
{
  // Climbs from a hidden dialog to the window of its parent until one is visible or has no parent.
  // If that last one is hidden too, m_parent is used, which is null once that window has been
  // deleted.
  QWidget *active = QApplication::activeWindow();
  // A question answered a moment ago may still be the active window while it closes: the next
  // one belongs to the window it was asked over, not to a dialog about to be deleted.
  while (active && !active->isVisible() && active->parentWidget())
    active = active->parentWidget()->window();
  if (active && !active->isVisible())
    active = nullptr;
  return active ? active : m_parent.data();
}

bool DialogPrompter::askYesNo(const InfoLine &title, const InfoLine &text)
{
  return QMessageBox::question(parentWidget(), title.text(), text.text(),
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

QMessageBox *DialogPrompter::messageBox(QWidget *parent, const QString &title, const QString &text,
                                        Icon icon)
{
  QMessageBox::Icon shown = QMessageBox::Information;
  switch (icon) {
  case Icon::Information: shown = QMessageBox::Information; break;
  case Icon::Warning: shown = QMessageBox::Warning; break;
  case Icon::Error: shown = QMessageBox::Critical; break;
  }
  auto *box = new QMessageBox(shown, title, text, QMessageBox::Ok, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  return box;
}

QMessageBox *DialogPrompter::openMessage(QWidget *parent, const QString &title, const QString &text,
                                         Icon icon)
{
  QMessageBox *box = messageBox(parent, title, text, icon);
  box->open();
  return box;
}

void DialogPrompter::showMessage(const InfoLine &title, const InfoLine &text, Icon icon)
{
  openMessage(parentWidget(), title.text(), text.text(), icon);
}

// Both endings run the same callback, since a message has no answer to tell apart: the flow goes
// on whether the box was closed or was deleted with its window.
Prompter::QuestionId DialogPrompter::showMessageThen(const InfoLine &title, const InfoLine &text,
                                                     Icon icon, std::function<void()> closed)
{
  return ask(
      messageBox(parentWidget(), title.text(), text.text(), icon), [closed](int) { closed(); },
      [closed] { closed(); });
}

QString DialogPrompter::openFileName(const QString &title, const QString &filter)
{
  return QFileDialog::getOpenFileName(parentWidget(), title, QString(), dialogFilter(filter));
}

QString DialogPrompter::saveFileName(const QString &title, const QString &filter)
{
  return QFileDialog::getSaveFileName(parentWidget(), title, QString(), dialogFilter(filter),
                                      nullptr, QFileDialog::DontConfirmOverwrite);
}

std::optional<QString> DialogPrompter::inputText(const QString &title, const QString &label,
                                                 const QString &initial, bool secret)
{
  bool ok = false;
  const QString text = QInputDialog::getText(
      parentWidget(), title, label, secret ? QLineEdit::Password : QLineEdit::Normal, initial, &ok);
  // Cancelling gives nullopt, while OK on an empty field gives an empty string; callers can tell
  // the two apart.
  if (!ok)
    return std::nullopt;
  return text;
}

DialogPrompter::~DialogPrompter()
{
  // closeQuestion() erases the entry itself, so the loop takes the first one anew each time
  // instead of holding an iterator. No callback runs from here.
  while (!m_open.empty())
    closeQuestion(m_open.begin()->first);
}

Prompter::QuestionId DialogPrompter::ask(QDialog *dialog, std::function<void(int)> done,
                                         std::function<void()> unanswered)
{
  // Ids start at 1 and rise, so the map's key order is the order of asking, which openQuestion()
  // relies on.
  const QuestionId id = ++m_asked;
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::WindowModal);
  // The dialog still exists while it emits finished, so `done` may read its button, file or text.
  QObject::connect(dialog, &QDialog::finished, dialog, [this, id, done](int result) {
    // A question closed by closeQuestion() is no longer open: it answers nothing.
    if (m_open.erase(id) == 0)
      return;
    done(result);
  });
  // Deleted unanswered with the window it was asked over: the flow is told "no answer" rather
  // than left waiting.
  QObject::connect(dialog, &QObject::destroyed, &m_context, [this, id, unanswered] {
    // destroyed also follows a normal answer; the entry is gone by then, so erase() returns 0 and
    // `unanswered` stays silent.
    if (m_open.erase(id) != 0)
      unanswered();
  });
  // Filed before opening, so that an answer finds its entry however soon it comes.
  m_open.emplace(id, dialog);
  dialog->open();
  return id;
}

void DialogPrompter::closeQuestion(QuestionId id)
{
  const auto it = m_open.find(id);
  if (it == m_open.end())
    return;
  // The pointer is copied and the entry erased before reject(), because reject() emits finished at
  // once. With the entry still there, the handler in ask() would report the closing as the user's
  // answer.
  const QPointer<QDialog> open = it->second;
  m_open.erase(it);
  if (open) {
    open->reject();
    open->deleteLater();
  }
}

QDialog *DialogPrompter::openQuestion() const
{
  // Newest first; an entry whose dialog has already been deleted is skipped.
  for (auto it = m_open.rbegin(); it != m_open.rend(); ++it)
    if (it->second)
      return it->second;
  return nullptr;
}

Prompter::QuestionId DialogPrompter::askYesNoThen(const InfoLine &title, const InfoLine &text,
                                                  std::function<void(bool)> answer)
{
  auto *box = new QMessageBox(QMessageBox::Question, title.text(), text.text(),
                              QMessageBox::Yes | QMessageBox::No, parentWidget());
  box->setDefaultButton(QMessageBox::No);
  // Escape counts as No, and so does deletion with the window, through the second callback below.
  box->setEscapeButton(QMessageBox::No);
  return ask(
      box, [box, answer](int) { answer(box->clickedButton() == box->button(QMessageBox::Yes)); },
      [answer] { answer(false); });
}

QFileDialog *DialogPrompter::fileDialog(const QString &title, const QString &filter) const
{
  return new QFileDialog(parentWidget(), title, QString(), dialogFilter(filter));
}

Prompter::QuestionId DialogPrompter::askFile(QFileDialog *dlg, std::function<void(QString)> answer)
{
  return ask(
      dlg,
      [dlg, answer](int result) {
        // Cancelling and accepting without a selection both give an empty string, so the caller
        // has one case to test for "no file".
        answer(result == QDialog::Accepted && !dlg->selectedFiles().isEmpty()
                   ? dlg->selectedFiles().first()
                   : QString());
      },
      [answer] { answer({}); });
}

Prompter::QuestionId DialogPrompter::openFileNameThen(const QString &title, const QString &filter,
                                                      std::function<void(QString)> answer)
{
  QFileDialog *dlg = fileDialog(title, filter);
  dlg->setAcceptMode(QFileDialog::AcceptOpen);
  dlg->setFileMode(QFileDialog::ExistingFile);
  return askFile(dlg, std::move(answer));
}

Prompter::QuestionId DialogPrompter::saveFileNameThen(const QString &title, const QString &filter,
                                                      std::function<void(QString)> answer)
{
  QFileDialog *dlg = fileDialog(title, filter);
  dlg->setAcceptMode(QFileDialog::AcceptSave);
  // The caller adds its suffix and asks about the name that is written.
  dlg->setOption(QFileDialog::DontConfirmOverwrite);
  return askFile(dlg, std::move(answer));
}

Prompter::QuestionId
DialogPrompter::inputTextThen(const QString &title, const QString &label, const QString &initial,
                              bool secret, std::function<void(std::optional<QString>)> answer)
{
  auto *dlg = new QInputDialog(parentWidget());
  dlg->setWindowTitle(title);
  dlg->setLabelText(label);
  dlg->setTextValue(initial);
  dlg->setTextEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
  // As in inputText(), an accepted empty field is an empty string; only a cancelled or deleted
  // dialog gives nullopt.
  return ask(
      dlg,
      [dlg, answer](int result) {
        if (result == QDialog::Accepted)
          answer(dlg->textValue());
        else
          answer(std::nullopt);
      },
      [answer] { answer(std::nullopt); });
}

QString DialogPrompter::dialogFilter(const QString &filter)
{
  // Every other part is a pattern; the descriptions already carry theirs in brackets.
  const QStringList parts = filter.split(QLatin1Char('|'));
  // "Image(*.bin)|*.bin|All(*.*)|*.*" splits into four parts; the loop takes parts 0 and 2 and
  // gives "Image(*.bin);;All(*.*)". A plain "*.BIN" is a single part, so the loop never runs and
  // the filter is returned unchanged. A last part without a partner is dropped.
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    out << parts[i];
  return out.isEmpty() ? filter : out.join(QStringLiteral(";;"));
}
