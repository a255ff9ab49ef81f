/*
 * Checks an indicator light both by its stored brush colour and by the pixel it really paints. The
 * LED tests drive a fresh, unshown widget through its setters, then read its state or grab an
 * image of it. The last test covers the conversion between packed integer colours and QColor.
 */
#include "controls/common/XShapeLed.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

// grab() renders the widget without a window on screen. The centre is taken from the image's own
// size, so it still fits when the device ratio enlarges the image.
QColor centrePixel(XLed &led)
{
  const QImage img = led.grab().toImage();
  return img.pixelColor(img.width() / 2, img.height() / 2);
}

} // namespace

TEST(XLed, FreshLedKeepsTheShapeBrush)
{
  XLed led;
  led.resize(43, 25);
  EXPECT_EQ(led.portType, 0);
  EXPECT_EQ(led.ledStatus(), 0);
  EXPECT_FALSE(led.active());
  EXPECT_EQ(led.brushColor(), tcolor::toQColor(tcolor::clWhite));
  EXPECT_EQ(centrePixel(led), QColor(Qt::white));
}

TEST(XLed, ActiveThenInactiveShowsTheUnactiveColour)
{
  XLed led;
  led.resize(43, 25);
  led.setActive(true);
  EXPECT_EQ(centrePixel(led), QColor(0, 255, 0));
  led.setActive(false);
  EXPECT_EQ(led.ledStatus(), 0);
  EXPECT_FALSE(led.active());
  EXPECT_EQ(centrePixel(led), QColor(0xA0, 0xA0, 0xA4));
}

TEST(XLed, UnknownStatusIsStoredButChangesNothing)
{
  XLed led;
  led.setLedStatus(1);
  ASSERT_EQ(led.brushColor(), tcolor::toQColor(tcolor::clRed));
  // 7 has no colour of its own: the number is kept, but the brush stays red from status 1.
  led.setLedStatus(7);
  EXPECT_EQ(led.ledStatus(), 7);
  EXPECT_EQ(led.brushColor(), tcolor::toQColor(tcolor::clRed));
  led.setActiveColor(tcolor::clBlue);
  EXPECT_EQ(led.activeColor(), tcolor::toQColor(tcolor::clBlue));
  EXPECT_EQ(led.brushColor(), tcolor::toQColor(tcolor::clRed));
}

TEST(XLed, ColourChangeRepaintsOnlyWhenInUse)
{
  XLed led;
  led.resize(43, 25);
  led.setActive(true);
  led.setActiveColor(tcolor::clYellow);
  EXPECT_EQ(centrePixel(led), QColor(255, 255, 0)); // in use: repainted at once

  led.setActive(false);
  led.setActiveColor(tcolor::clBlue);
  EXPECT_EQ(centrePixel(led), QColor(0xA0, 0xA0, 0xA4)); // only stored
  led.setActive(true);
  EXPECT_EQ(centrePixel(led), QColor(0, 0, 255));
}

TEST(TColor, ConvertsBgrAndSystemColours)
{
  // The lowest byte is red: 0x00123456 gives red 0x56, green 0x34 and blue 0x12.
  EXPECT_EQ(tcolor::toQColor(0x00123456), QColor(0x56, 0x34, 0x12));
  EXPECT_EQ(tcolor::fromQColor(QColor(0x56, 0x34, 0x12)), 0x00123456u);
  QPalette pal;
  pal.setColor(QPalette::Button, QColor(1, 2, 3));
  EXPECT_EQ(tcolor::toQColor(tcolor::clBtnFace, pal), QColor(1, 2, 3));
  // Grey text must stay opaque so it does not blend to black on an image.
  EXPECT_EQ(tcolor::toQColor(tcolor::clGrayText).alpha(), 255);
}
