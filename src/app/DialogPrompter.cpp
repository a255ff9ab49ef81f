#include "app/DialogPrompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

QWidget *DialogPrompter::parentWidget() const
{
  QWidget *active = QApplication::activeWindow();
  return active ? active : m_parent.data();
}

bool DialogPrompter::askYesNo(const QString &title, const QString &text)
{
  return QMessageBox::question(parentWidget(), title, text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

void DialogPrompter::showMessage(const QString &title, const QString &text, Icon icon)
{
  switch (icon) {
  case Icon::Information: QMessageBox::information(parentWidget(), title, text); break;
  case Icon::Warning: QMessageBox::warning(parentWidget(), title, text); break;
  case Icon::Error: QMessageBox::critical(parentWidget(), title, text); break;
  }
}

QString DialogPrompter::openFileName(const QString &title, const QString &filter)
{
  return QFileDialog::getOpenFileName(parentWidget(), title, QString(), dialogFilter(filter));
}

QString DialogPrompter::saveFileName(const QString &title, const QString &filter)
{
  QFileDialog dlg(parentWidget(), title, QString(), dialogFilter(filter));
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setOption(QFileDialog::DontConfirmOverwrite);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
    return {};
  return dlg.selectedFiles().first();
}

std::optional<QString> DialogPrompter::inputText(const QString &title, const QString &label,
                                                 const QString &initial, bool secret)
{
  bool ok = false;
  const QString text = QInputDialog::getText(
      parentWidget(), title, label, secret ? QLineEdit::Password : QLineEdit::Normal, initial, &ok);
  if (!ok)
    return std::nullopt;
  return text;
}

QString DialogPrompter::dialogFilter(const QString &filter)
{
  // Every other part is a pattern; the descriptions already carry theirs in brackets.
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    out << parts[i];
  return out.isEmpty() ? filter : out.join(QStringLiteral(";;"));
}
