/*
 * Draws a ring of spokes and moves its highlight round by one spoke on each timer tick. The timer
 * follows the widget's state: enable, show and hide events all lead to updateTimer(), which starts
 * or stops it by isRunning(). A tick goes through setPosition(), which asks for a repaint.
 */
#include "app/BusyIndicator.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QtMath>

BusyIndicator::BusyIndicator(QWidget *parent) : QWidget(parent)
{
  timer.setInterval(100);
  connect(&timer, &QTimer::timeout, this, &BusyIndicator::step);
  setAttribute(Qt::WA_TranslucentBackground);
  setEnabled(false);
  hide();
}

void BusyIndicator::setPosition(int p)
{
  // Wraps the step past the last segment: from 11, step() passes 12, which becomes 0. A negative p
  // would stay negative, so callers pass zero or more.
  p %= Segments;
  if (p == pos)
    return;
  pos = p;
  update();
}

void BusyIndicator::step()
{
  setPosition(pos + 1);
}

void BusyIndicator::updateTimer()
{
  if (isRunning())
    timer.start();
  else
    timer.stop();
}

void BusyIndicator::changeEvent(QEvent *e)
{
  if (e->type() == QEvent::EnabledChange)
    updateTimer();
  QWidget::changeEvent(e);
}

void BusyIndicator::showEvent(QShowEvent *)
{
  updateTimer();
}

void BusyIndicator::hideEvent(QHideEvent *)
{
  updateTimer();
}

void BusyIndicator::paintEvent(QPaintEvent *)
{
  // Composed off screen and copied in one piece, like every control here.
  QPixmap img(size());
  img.fill(Qt::transparent);
  {
    // The inner scope ends this painter before the pixmap is copied to the widget.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(width() / 2.0, height() / 2.0);
    const qreal outer = qMin(width(), height()) / 2.0 - 1;
    const qreal inner = outer * 0.55;
    for (int i = 0; i < Segments; ++i) {
      // The spoke behind the active one gets the transition colour; at pos 0 that is (0 + 11) % 12
      // = 11.
      QColor col = inactiveColor;
      if (i == pos)
        col = activeColor;
      else if (i == (pos + Segments - 1) % Segments)
        col = transitionColor;
      // Segment 0 points straight up; y grows downwards, so i = 3 gives 0 degrees, to the right,
      // and the ring turns clockwise.
      const qreal a = qDegreesToRadians(-90.0 + i * 360.0 / Segments);
      QPen pen(col, qMax<qreal>(2.0, outer * 0.22), Qt::SolidLine, Qt::RoundCap);
      p.setPen(pen);
      p.drawLine(c + QPointF(qCos(a), qSin(a)) * inner, c + QPointF(qCos(a), qSin(a)) * outer);
    }
  }
  QPainter(this).drawPixmap(0, 0, img);
}

void setIndicatorRunning(BusyIndicator *indicator, bool running)
{
  if (!indicator)
    return;
  indicator->setEnabled(running);
  indicator->setPosition(0);
  indicator->setVisible(running);
}
