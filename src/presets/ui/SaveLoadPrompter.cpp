/*
 * Turns each question of the preset transfers into a modal dialog over the parent widget and hands
 * back the user's choice. A cancelled dialog gives false, an empty name or no value, depending on
 * the question.
 */
#include "presets/ui/SaveLoadPrompter.h"

#include "presets/ui/Rename_From.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

bool SaveLoadPrompter::askYesNo(const QString &title, const QString &text)
{
  return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

void SaveLoadPrompter::showMessage(const QString &title, const QString &text, Icon icon)
{
  switch (icon) {
  case Icon::Information: QMessageBox::information(parent, title, text); break;
  case Icon::Warning: QMessageBox::warning(parent, title, text); break;
  case Icon::Error: QMessageBox::critical(parent, title, text); break;
  }
}

QString SaveLoadPrompter::openFileName(const QString &title, const QString &filter)
{
  return QFileDialog::getOpenFileName(parent, title, QString(), dialogFilter(filter));
}

QString SaveLoadPrompter::saveFileName(const QString &title, const QString &filter)
{
  // The transfers add the suffix themselves; the dialog must not add one of its own.
  QFileDialog dlg(parent, title, QString(), dialogFilter(filter));
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  // The name is still without the suffix the transfers add, so an overwrite check here would look
  // at the wrong file.
  dlg.setOption(QFileDialog::DontConfirmOverwrite);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
    return {};
  return dlg.selectedFiles().first();
}

std::optional<QString> SaveLoadPrompter::inputText(const QString &title, const QString &label,
                                                   const QString &initial, bool secret)
{
  // The title alone selects the rename form; label and secret have no effect on it.
  if (title == QStringLiteral("Rename")) {
    TFRenameForm dlg(parent, this);
    dlg.edt1->setText(initial);
    if (dlg.exec() != QDialog::Accepted)
      return std::nullopt;
    return dlg.edt1->text();
  }
  bool ok = false;
  const QString text = QInputDialog::getText(
      parent, title, label, secret ? QLineEdit::Password : QLineEdit::Normal, initial, &ok);
  // Cancelling gives no value, which callers can tell from an empty text that was accepted.
  if (!ok)
    return std::nullopt;
  return text;
}

QString SaveLoadPrompter::dialogFilter(const QString &filter)
{
  // Every other part is a pattern; the descriptions already carry theirs in brackets.
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  // "A(*.x)|*.x|B(*.y)|*.y" keeps parts 0 and 2 and gives "A(*.x);;B(*.y)".
  for (int i = 0; i + 1 < parts.size(); i += 2)
    out << parts[i];
  // A filter without a bar yields no pairs and is passed on unchanged.
  return out.isEmpty() ? filter : out.join(QStringLiteral(";;"));
}
