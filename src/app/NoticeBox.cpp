#include "app/NoticeBox.h"

#include <QHBoxLayout>
#include <QLabel>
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
  auto *row = new QHBoxLayout(this);
  row->addWidget(icon);
  row->addWidget(m_text, 1);
  row->setSizeConstraint(QLayout::SetFixedSize);
}

QString NoticeBox::text() const
{
  return m_text->text();
}
