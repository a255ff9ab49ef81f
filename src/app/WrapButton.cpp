/*
 * Draws the push button through the style, then its caption with word wrap, into a pixmap that is
 * copied to the widget last.
 */
#include "app/WrapButton.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>

WrapButton::WrapButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

void WrapButton::paintEvent(QPaintEvent *)
{
  QPixmap img(size());
  img.fill(Qt::transparent);
  {
    QStylePainter p(&img, this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // With the text left in, the style would draw the caption too, beneath the wrapped one.
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(rect().adjusted(6, 4, -6, -4),
               Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
  }
  QPainter(this).drawPixmap(0, 0, img);
}
