/*
 * Renders a meter off screen and checks single pixels, so the tests pin both which segments light
 * and where they lie. The parameterised test walks the segments from the bottom up and compares
 * each with a table of expected colour bands. The remaining tests cover exact rows, the reversed
 * direction, clamping of the value and a meter with no segments. Size and value are set before
 * each render, since the image is a snapshot.
 */
#include "controls/plotting/CMeter.h"
#include "controls/plotting/GdiCanvas.h"
#include "support/NamedRows.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

using namedrows::PrintTo;

// Colour in the middle of segment k, counted from the bottom of a 20 x 161 meter.
QColor segmentColour(const QImage &img, int k)
{
  // At height 161 the lowest segment spans rows 152 to 158, so its middle is 155; k = 15 gives 5,
  // the middle of the top one.
  return img.pixelColor(10, 155 - 10 * k);
}

const QColor kGreen(0, 255, 0), kYellow(255, 255, 0), kRed(255, 0, 0);

struct LitCase
{
  // Becomes the test name suffix, so it must be unique and use only characters gtest accepts.
  const char *name;
  int value;
  int normalTop; // last normal segment
  int limitTop;  // last limit segment, -1 for none
  int clipTop;   // last clip segment, -1 for none
};

class MeterSegments : public ::testing::TestWithParam<LitCase>
{
};

} // namespace

TEST_P(MeterSegments, LightNormalThenLimitThenClip)
{
  const LitCase &c = GetParam();
  CMeter meter;
  meter.resize(20, 161);
  meter.SetMetetvalue(c.value);
  const QImage img = meter.render();
  const QColor unlit = gdi::solid(tcolor::clGrayText, meter.palette());
  for (int k = 0; k < 16; ++k) {
    // The tops are cumulative and the first match wins; -1 matches no k. For "Twelve", k = 11
    // exceeds 10 but meets 11, so yellow, while k = 12 stays unlit.
    QColor want = unlit;
    if (k <= c.normalTop)
      want = kGreen;
    else if (k <= c.limitTop)
      want = kYellow;
    else if (k <= c.clipTop)
      want = kRed;
    EXPECT_EQ(segmentColour(img, k), want) << "segment " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Meter, MeterSegments,
                         ::testing::Values(LitCase{"Full", 16, 10, 12, 15},
                                           LitCase{"Twelve", 12, 10, 11, -1},
                                           LitCase{"Five", 5, 4, -1, -1},
                                           LitCase{"None", 0, -1, -1, -1},
                                           LitCase{"AboveMaxClamps", 40, 10, 12, 15}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Meter, SegmentGeometryAt161)
{
  // 161 / 16 - 3 = 7 pixel segments on a 10 pixel pitch from y = 2; lit and unlit coincide.
  CMeter meter;
  meter.resize(20, 161);
  meter.SetMetetvalue(1);
  const QImage img = meter.render();
  const QColor unlit = gdi::solid(tcolor::clGrayText, meter.palette());
  EXPECT_EQ(img.pixelColor(10, 1), QColor(Qt::black)); // head gap: background
  EXPECT_EQ(img.pixelColor(10, 2), QColor(Qt::black)); // outline of segment 0
  EXPECT_EQ(img.pixelColor(10, 3), unlit);
  EXPECT_EQ(img.pixelColor(10, 7), unlit);
  EXPECT_EQ(img.pixelColor(10, 8), QColor(Qt::black));   // bottom outline
  EXPECT_EQ(img.pixelColor(10, 12), QColor(Qt::black));  // next segment
  EXPECT_EQ(img.pixelColor(0, 5), QColor(Qt::black));    // left of x = 1
  // The sixteenth segment starts at 2 + 15 * 10 = 152 with its outline, so 153 is its first filled
  // row.
  EXPECT_EQ(img.pixelColor(10, 153), kGreen);            // lowest segment lit
  EXPECT_EQ(img.pixelColor(10, 159), QColor(Qt::black)); // below it: background
}

TEST(Meter, ReverseLightsFromTheTop)
{
  CMeter meter;
  meter.resize(20, 161);
  meter.setIsReverseMeter(true);
  meter.SetMetetvalue(12);
  const QImage img = meter.render();
  EXPECT_EQ(img.pixelColor(10, 5), kGreen);
  // Counted from the top, index 11 is the twelfth and last lit segment, past the 11 normal ones.
  EXPECT_EQ(img.pixelColor(10, 5 + 10 * 11), kYellow);
  EXPECT_EQ(img.pixelColor(10, 5 + 10 * 12), gdi::solid(tcolor::clGrayText, meter.palette()));
}

TEST(Meter, ValueLimitsAndDerivedNormalCount)
{
  CMeter meter;
  meter.SetMetetvalue(-5);
  EXPECT_EQ(meter.value(), 0);
  meter.SetMetetvalue(40);
  EXPECT_EQ(meter.value(), 16);
  // The normal count ignores this 3: it stays at what the other two bands leave, 16 - 2 - 3 = 11,
  // then 16 - 2 - 5 = 9.
  meter.setNormalSegNum(3);
  EXPECT_EQ(meter.getNormalNum(), 11);
  meter.setClipSegNum(5);
  EXPECT_EQ(meter.getNormalNum(), 9);
}

TEST(Meter, NoSegmentsShowsOnlyTheBackground)
{
  for (int max : {0, -3}) {
    CMeter meter;
    meter.resize(20, 161);
    meter.SetMax(max);
    meter.SetMetetvalue(5);
    EXPECT_EQ(meter.value(), 0);
    const QImage img = meter.render();
    EXPECT_EQ(img.pixelColor(10, 80), QColor(Qt::black)) << max;
  }
}
