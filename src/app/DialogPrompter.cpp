#include "app/DialogPrompter.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

bool DialogPrompter::askYesNo(const QString &title, const QString &text)
{
  return QMessageBox::question(m_parent, title, text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

void DialogPrompter::showMessage(const QString &title, const QString &text, Icon icon)
{
  switch (icon) {
  case Icon::Information: QMessageBox::information(m_parent, title, text); break;
  case Icon::Warning: QMessageBox::warning(m_parent, title, text); break;
  case Icon::Error: QMessageBox::critical(m_parent, title, text); break;
  }
}

QString DialogPrompter::openFileName(const QString &title, const QString &filter)
{
  return QFileDialog::getOpenFileName(m_parent, title, QString(), filter);
}

QString DialogPrompter::saveFileName(const QString &title, const QString &filter)
{
  return QFileDialog::getSaveFileName(m_parent, title, QString(), filter);
}

std::optional<QString> DialogPrompter::inputText(const QString &title, const QString &label,
                                                 const QString &initial, bool secret)
{
  bool ok = false;
  const QString text = QInputDialog::getText(
      m_parent, title, label, secret ? QLineEdit::Password : QLineEdit::Normal, initial, &ok);
  if (!ok)
    return std::nullopt;
  return text;
}
