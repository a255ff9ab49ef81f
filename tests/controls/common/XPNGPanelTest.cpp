/*
 * Checks which layer of a panel shows at a given pixel: the outline, the plain colour or one of
 * two pictures. The tests set properties on an unshown panel and sample a fresh rendering, while
 * the last one compares the panel's whole face. The selected flag picks the picture, and the
 * outline takes the border colour only when the panel is bordered.
 */
#include "controls/common/XPNGPanel.h"

#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

// One flat colour keeps the sampled result the same however the 8 x 8 picture is enlarged.
QImage picture(Qt::GlobalColor c)
{
  QImage img(8, 8, QImage::Format_RGB32);
  img.fill(c);
  return img;
}

QColor pixel(TPNGPanel &p, int x, int y)
{
  return p.grab().toImage().pixelColor(x, y);
}

// Three different channel values, so that swapped red and blue would show.
const QColor kFace(0x10, 0x20, 0x30);

} // namespace

TEST(TPNGPanel, NewPanelShowsItsColourWithAnOutlineOfTheSameColour)
{
  TPNGPanel p;
  p.resize(60, 40);
  p.setColor(tcolor::fromRgb(0x10, 0x20, 0x30));
  EXPECT_EQ(pixel(p, 0, 20), kFace);
  EXPECT_EQ(pixel(p, 30, 20), kFace);
  EXPECT_FALSE(p.isBordered());
  EXPECT_EQ(p.borderWidth(), 1);
  EXPECT_EQ(p.borderColor(), tcolor::toQColor(tcolor::clBtnFace));
}

TEST(TPNGPanel, SelectedStateChoosesThePicture)
{
  TPNGPanel p;
  p.resize(60, 40);
  p.setForeGroundImage(picture(Qt::blue));
  p.setBackGroundImage(picture(Qt::red));
  EXPECT_EQ(pixel(p, 30, 20), QColor(Qt::blue));
  p.setIsSelected(true);
  EXPECT_EQ(pixel(p, 30, 20), QColor(Qt::red));
  p.setForeGroundImage(picture(Qt::green)); // the current state's picture is drawn again
  EXPECT_EQ(pixel(p, 30, 20), QColor(Qt::red));
  p.setIsSelected(false);
  EXPECT_EQ(pixel(p, 30, 20), QColor(Qt::green));
}

TEST(TPNGPanel, BorderWidthAndColour)
{
  TPNGPanel p;
  p.resize(60, 40);
  p.setColor(tcolor::fromRgb(0x10, 0x20, 0x30));
  p.setForeGroundImage(picture(Qt::blue));
  p.setBorderWidth(4);
  // With width 4 the outline covers x 0 to 3 and, on the right, 60 - 4 = 56 to 59.
  EXPECT_EQ(pixel(p, 3, 20), kFace); // unbordered: outline in the panel's own colour
  EXPECT_EQ(pixel(p, 4, 20), QColor(Qt::blue));
  EXPECT_EQ(pixel(p, 56, 20), kFace);
  p.setBorderColor(tcolor::clRed);
  p.setBordered(true);
  EXPECT_EQ(pixel(p, 0, 0), QColor(Qt::red));
  EXPECT_EQ(pixel(p, 59, 39), QColor(Qt::red));
  EXPECT_EQ(pixel(p, 30, 20), QColor(Qt::blue));
}

// A translucent picture copied again and again shows as after one copy.
TEST(XPNGPanel, TranslucentPictureDoesNotDarkenWithCopies)
{
  TPNGPanel panel;
  panel.resize(40, 20);
  QImage half(8, 8, QImage::Format_ARGB32);
  half.fill(QColor(0, 0, 0, 100));
  panel.setForeGroundImage(half);
  // If copies were blended over each other, ten more at alpha 100 would come out darker than this.
  const QImage once = panel.face().toImage();
  for (int i = 0; i < 10; ++i)
    panel.setForeGroundImage(half);
  EXPECT_EQ(panel.face().toImage(), once);
}
