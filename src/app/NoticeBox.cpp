/*
 * Lays out a non-modal information dialog in a grid: icon and text side by side, the OK button
 * below across both columns. Closing it deletes it through WA_DeleteOnClose, so it has to be
 * created with new, and a plain pointer to it is invalid afterwards. Showing it is left to the
 * caller.
 */
#include "app/NoticeBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

NoticeBox::NoticeBox(const QString &title, const QString &text, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint)
{
  setWindowTitle(title);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  auto *icon = new QLabel(this);
  const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(size, size));
  m_text = new QLabel(text, this);
  // OK closes it from the keyboard (Enter, Space) as well as by mouse.
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  m_ok = buttons->button(QDialogButtonBox::Ok);
  m_ok->setText(tr("&OK"));
  m_ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto *grid = new QGridLayout(this);
  grid->addWidget(icon, 0, 0, Qt::AlignTop);
  grid->addWidget(m_text, 0, 1);
  grid->addWidget(buttons, 1, 0, 1, 2);
  // Ties the window to its layout's size hint: it fits the text and cannot be resized by hand.
  grid->setSizeConstraint(QLayout::SetFixedSize);
  m_ok->setFocus(Qt::OtherFocusReason);
}

QString NoticeBox::text() const
{
  return m_text->text();
}
