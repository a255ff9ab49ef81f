/*
 * Checks the curve geometry separately from the control that paints it. A table feeds
 * DynamicsCurve::compute with threshold and ratio positions on a 280 x 280 area and compares the
 * three points joined by the curve. The other tests set up CLimitDGSlider through its setters and
 * read pixels from render(), or give compute ranges of zero. Y grows downwards, so the resting
 * diagonal runs from (0, 280) to (280, 0).
 */
#include "controls/plotting/NoiseGateDyn.h"
#include "support/NamedRows.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

using namedrows::PrintTo;

struct CurveCase
{
  const char *name;
  GDSliderType type;
  int threshold, ratio, ratioMax;
  QPoint p0, p1, p2;
};

class DynamicsPoints : public ::testing::TestWithParam<CurveCase>
{
};

} // namespace

TEST_P(DynamicsPoints, On280x280)
{
  const CurveCase &c = GetParam();
  // Threshold 25 of 50 puts the knee at (140, 140). A 2:1 compressor then climbs 70 over the
  // remaining 140 pixels and ends at y = 70; a 2:1 expander is twice as steep below the knee and
  // reaches the bottom at x = 70.
  const DynamicsCurve curve =
      DynamicsCurve::compute(c.type, 280, 280, c.threshold, 50, c.ratio, c.ratioMax, {});
  EXPECT_EQ(curve.p0, c.p0);
  EXPECT_EQ(curve.p1, c.p1);
  EXPECT_EQ(curve.p2, c.p2);
}

INSTANTIATE_TEST_SUITE_P(
    Dynamics, DynamicsPoints,
    ::testing::Values(
        CurveCase{"DiagonalAtRest", GDSLIDER_DYN, 0, 0, 24, {0, 280}, {0, 280}, {280, 0}},
        CurveCase{"CompressorTwoToOne", GDSLIDER_DYN, 25, 5, 24, {0, 280}, {140, 140}, {280, 70}},
        CurveCase{"LimiterAtKnee", GDSLIDER_DYN, 25, 24, 24, {0, 280}, {140, 140}, {280, 134}},
        CurveCase{"LimiterFromBottom", GDSLIDER_DYN, 0, 24, 24, {0, 280}, {0, 280}, {280, 274}},
        CurveCase{"ThresholdOnly", GDSLIDER_DYN, 25, 0, 24, {0, 280}, {140, 140}, {280, 0}},
        CurveCase{"TopThreshold", GDSLIDER_DYN, 50, 5, 24, {0, 280}, {280, 0}, {280, 0}},
        CurveCase{"RatioFromBottom", GDSLIDER_DYN, 0, 5, 24, {0, 280}, {0, 280}, {280, 140}},
        CurveCase{"ExpanderTwoToOne", GDSLIDER_EXP, 25, 5, 24, {70, 280}, {140, 140}, {280, 0}},
        // d = 17.5 and the truncations put the knee one pixel left of the diagonal.
        CurveCase{
            "ExpanderVerticalDrop", GDSLIDER_EXP, 25, 24, 24, {139, 280}, {139, 140}, {280, 0}},
        // A ratio range beyond the 25-entry tables stays on the last entry.
        CurveCase{"RatioPastTable", GDSLIDER_DYN, 25, 30, 40, {0, 280}, {140, 140}, {280, 133}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Dynamics, PaintsTheCurveAndRefusesOutOfRangePositions)
{
  CLimitDGSlider slider;
  slider.setGDBackGroundColor(tcolor::clWhite);
  slider.setGdThresholdPos(25);
  slider.setGdRatioPos(5);
  // Positions outside the range are ignored, not clamped, so 25 and 5 stay; the upper end 50
  // itself is accepted.
  slider.setGdThresholdPos(51);
  slider.setGdRatioPos(-1);
  EXPECT_EQ(slider.thresholdPos(), 25);
  EXPECT_EQ(slider.ratioPos(), 5);
  slider.setGdThresholdPos(50);
  EXPECT_EQ(slider.thresholdPos(), 50);
  slider.setGdThresholdPos(25);

  const QImage img = slider.render();
  EXPECT_EQ(img.pixelColor(70, 210), QColor(Qt::red));  // diagonal below the knee
  EXPECT_EQ(img.pixelColor(210, 105), QColor(Qt::red)); // half slope above it
  // The unbent diagonal would pass through this point, so white proves that the ratio took effect.
  EXPECT_EQ(img.pixelColor(210, 70), QColor(Qt::white));
}

TEST(Dynamics, GateShowsOnlyTheBackgroundAndImage)
{
  CLimitDGSlider slider;
  QImage back(10, 10, QImage::Format_RGB32);
  back.fill(QColor(0, 0, 255));
  slider.setBackGoundImage(back);
  slider.setGDSliderType(GDSLIDER_GATE);
  const QImage img = slider.render();
  EXPECT_FALSE(slider.curve().drawn);
  // These points lie along the diagonal, where a curve would show first.
  for (const QPoint pt : {QPoint(0, 279), QPoint(140, 140), QPoint(279, 0)})
    EXPECT_EQ(img.pixelColor(pt), QColor(0, 0, 255));
}

TEST(Dynamics, DegenerateRangesGiveTheDiagonal)
{
  // A threshold range or width of 0 must not end in a division by zero; the ratio of 3 is then
  // without effect on the end points.
  for (const auto &[w, h, tmax] : {std::tuple{280, 280, 0}, std::tuple{0, 280, 50}}) {
    const DynamicsCurve c = DynamicsCurve::compute(GDSLIDER_EXP, w, h, 0, tmax, 3, 24, {});
    EXPECT_EQ(c.p0, QPoint(0, h));
    EXPECT_EQ(c.p2, QPoint(w, 0));
  }
}
