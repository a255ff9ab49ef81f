// Hairlines: at ratio 1 the pixels of a 1-pixel pen, at ratio 2 one device pixel thick along
// the whole length the line has at ratio 1.
#include "controls/common/Hairline.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

QImage canvas(qreal ratio)
{
  QImage img(QSize(20, 12) * ratio, QImage::Format_RGB32);
  img.setDevicePixelRatio(ratio);
  img.fill(Qt::white);
  return img;
}

} // namespace

TEST(Hairline, RatioOneIsThePenAndRatioTwoOneDevicePixel)
{
  const QLine lines[] = {QLine(2, 3, 15, 3), QLine(15, 5, 2, 5), QLine(4, 1, 4, 10),
                         QLine(7, 10, 7, 1)};
  for (const QLine &l : lines) {
    QImage pen = canvas(1), hair = canvas(1);
    {
      QPainter p(&pen);
      p.setPen(QPen(Qt::black, 1));
      p.drawLine(l);
      QPainter h(&hair);
      hairline::draw(h, l, Qt::black);
    }
    EXPECT_EQ(hair, pen) << l.x1() << "," << l.y1() << " - " << l.x2() << "," << l.y2();

    QImage two = canvas(2);
    {
      QPainter h(&two);
      hairline::draw(h, l, Qt::black);
    }
    // Exactly the first device row (or column) of each ratio-1 pixel, so the whole length.
    QImage expected = canvas(2);
    const bool horizontal = l.dy() == 0;
    for (int y = 0; y < pen.height(); ++y)
      for (int x = 0; x < pen.width(); ++x)
        if (pen.pixelColor(x, y) == Qt::black) {
          expected.setPixelColor(2 * x, 2 * y, Qt::black);
          expected.setPixelColor(2 * x + (horizontal ? 1 : 0), 2 * y + (horizontal ? 0 : 1),
                                 Qt::black);
        }
    EXPECT_EQ(two, expected) << l.x1() << "," << l.y1() << " - " << l.x2() << "," << l.y2();
  }
}
