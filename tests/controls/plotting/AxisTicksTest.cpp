// Maps, number texts, grid and label positions as tables.
#include "controls/plotting/AxisTicks.h"
#include "controls/plotting/FloatFormat.h"
#include "controls/plotting/PlotPages.h"
#include "controls/plotting/ScaleMap.h"
#include "support/NamedRows.h"

#include <QFont>
#include <cmath>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

using namedrows::PrintTo;

// One row of the table: value must land on pixel. The map takes format, lower and upper bound,
// their log10 values (0 and 0 on linear rows), page length and whether the axis is vertical.
struct MapCase
{
  const char *name;
  ScaleMap map;
  double value;
  double pixel;
};

class Mapping : public ::testing::TestWithParam<MapCase>
{
};

} // namespace

TEST_P(Mapping, ValueToPixelAndBack)
{
  const MapCase &c = GetParam();
  EXPECT_NEAR(c.map.toPixel(c.value), c.pixel, 1e-9);
  EXPECT_TRUE(std::isfinite(c.map.toValue(c.pixel)));
  // A map that puts 1 and 2 on the same pixel has equal bounds or an empty page and cannot be
  // inverted, so only finiteness is asked of it. Log maps also skip the round trip for values <=
  // 0: 0 on 10 .. 1000 goes to pixel -100, which stands for 1.
  const bool degenerate = c.map.toPixel(1) == c.map.toPixel(2);
  if (!degenerate && (c.value > 0 || c.map.format() == plot::Linear)) {
    // The tolerance grows with values above 1: 701 may be off by 7.01e-7, while 0.5 or -30 gets
    // the plain 1e-9.
    EXPECT_NEAR(c.map.toValue(c.map.toPixel(c.value)), c.value, 1e-9 * std::max(1.0, c.value));
  }
}

// Vertical rows count pixels from the top: 10 on a log axis 1 .. 1000 is a third of the way up 300
// pixels, so 300 - 100 = 200. That is also why equal bounds give 0 horizontally but 200, the
// bottom, vertically. Row names become test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ScaleMap, Mapping,
    ::testing::Values(
        MapCase{"LinearX1KHzLabel", ScaleMap(plot::Linear, 278, 1024, 0, 0, 600, false), 701,
                600.0 * (701 - 278) / (1024 - 278)},
        MapCase{"LinearYTop", ScaleMap(plot::Linear, -30, 30, 0, 0, 200, true), 30, 0},
        MapCase{"LinearYZero", ScaleMap(plot::Linear, -30, 30, 0, 0, 200, true), 0, 100},
        MapCase{"LogXDecade", ScaleMap(plot::Log, 10, 1000, 1, 3, 200, false), 100, 100},
        // Values <= 0 stand at a tenth of the lower bound.
        MapCase{"LogXZero", ScaleMap(plot::Log, 10, 1000, 1, 3, 200, false), 0, -100},
        MapCase{"LogXNegative", ScaleMap(plot::Log, 10, 1000, 1, 3, 200, false), -5, -100},
        MapCase{"LogYDecade", ScaleMap(plot::Log, 1, 1000, 0, 3, 300, true), 10, 200},
        // Equal bounds and empty pages stay finite.
        MapCase{"EqualBoundsX", ScaleMap(plot::Linear, 5, 5, 0, 0, 200, false), 7, 0},
        MapCase{"EqualBoundsY", ScaleMap(plot::Linear, 5, 5, 0, 0, 200, true), 7, 200},
        MapCase{"EqualLogBounds", ScaleMap(plot::Log, 10, 10, 1, 1, 200, false), 7, 0},
        MapCase{"EmptyPage", ScaleMap(plot::Linear, 0, 10, 0, 0, 0, false), 5, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ScaleMap, EmptyPageMapsBackToTheLowerBound)
{
  EXPECT_EQ(ScaleMap(plot::Linear, 3, 10, 0, 0, 0, false).toValue(40), 3);
  EXPECT_DOUBLE_EQ(ScaleMap(plot::Log, 10, 100, 1, 2, 0, true).toValue(40), 10);
  // Converting a double beyond the range of int is undefined in C++, so huge coordinates must be
  // held at 4194304 pixels either way before the cast.
  EXPECT_EQ(toPixelInt(1e300), 1 << 22);
  EXPECT_EQ(toPixelInt(-1e300), -(1 << 22));
  EXPECT_EQ(toPixelInt(-2.7), -2); // toward zero
}

namespace {

struct FormatCase
{
  const char *name;
  double value;
  plot::TStringFloatFormat format;
  // What these two mean depends on the format. In the general rows precision counts significant
  // digits (3.14159 with 3 gives 3.14) and digits sets the least width of an exponent; in the
  // fixed, number and currency rows digits counts decimals.
  int precision, digits;
  const char *text;
};

class NumberText : public ::testing::TestWithParam<FormatCase>
{
};

} // namespace

TEST_P(NumberText, Formats)
{
  const FormatCase &c = GetParam();
  EXPECT_EQ(floatToStrF(c.value, c.format, c.precision, c.digits), QString::fromLatin1(c.text));
}

// The general format changes to scientific on either side: 0.0001 stays fixed but 0.00001 does
// not, and 31415.9 has five integer digits against a precision of 4. Its exponent carries no plus
// sign (3.142E04), unlike the exponent format (1.500E+00).
INSTANTIATE_TEST_SUITE_P(
    FloatFormat, NumberText,
    ::testing::Values(
        FormatCase{"GeneralInteger", 30, plot::sffGeneral, 3, 8, "30"},
        FormatCase{"GeneralNegative", -20, plot::sffGeneral, 3, 8, "-20"},
        FormatCase{"GeneralZero", 0, plot::sffGeneral, 3, 8, "0"},
        FormatCase{"GeneralRounded", 3.14159, plot::sffGeneral, 3, 8, "3.14"},
        FormatCase{"GeneralSmallFixed", 0.0001, plot::sffGeneral, 4, 2, "0.0001"},
        FormatCase{"GeneralSmallScientific", 0.00001, plot::sffGeneral, 15, 0, "1E-5"},
        FormatCase{"GeneralTooManyDigits", 31415.9, plot::sffGeneral, 4, 2, "3.142E04"},
        FormatCase{"GeneralTiny", M_PI * 1e-100, plot::sffGeneral, 4, 2, "3.142E-100"},
        FormatCase{"Exponent", 1.5, plot::sffExponent, 4, 2, "1.500E+00"},
        FormatCase{"Fixed", 1234.5678, plot::sffFixed, 6, 2, "1234.57"},
        FormatCase{"Number", 1234567.891, plot::sffNumber, 10, 2, "1,234,567.89"},
        FormatCase{"Currency", -2.5, plot::sffCurrency, 4, 2, "-$2.50"},
        FormatCase{"NotANumber", std::nan(""), plot::sffGeneral, 4, 2, "NAN"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AxisTicks, FrequencyLabelPositions)
{
  const int want[] = {302, 471, 701, 935, 1006};
  const char *texts[] = {"19.7Hz", "100Hz", "1KHz", "10KHz", "20KHz"};
  // Stops the test here on a wrong count, because the loop below indexes five entries.
  ASSERT_EQ(axis::frequencyLabels().size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(axis::frequencyLabelPosition(axis::frequencyLabels()[i].hz), want[i]) << i;
    // The texts are C strings, so their characters are compared; a plain EXPECT_EQ would compare
    // the pointers.
    EXPECT_STREQ(axis::frequencyLabels()[i].text, texts[i]);
  }
}

TEST(AxisTicks, GridFrequenciesFollowFftSizeAndRate)
{
  // The entries checked below fit ten positions per decade, so 10^k x m stands at index (k - 1) x
  // 10 + m - 1. The duplicates at decade borders are part of the list; dropping them would shift
  // the later indices.
  const std::vector<double> g = axis::gridFrequencyPositions(plot::n2048, plot::n192000);
  ASSERT_EQ(g.size(), 140u);
  // 1 kHz appears twice (10^2 x 10 and 10^3 x 1) at 3 / log10(72000) x 1024.
  EXPECT_NEAR(g[19], 632.4, 0.05);
  EXPECT_NEAR(g[20], 632.4, 0.05);
  EXPECT_NEAR(g[0], 1024 / std::log10(72000.0), 1e-9); // 10 Hz
  // n1024 is a 768 scale, 48 kHz tops at 24 kHz.
  EXPECT_NEAR(axis::gridFrequencyPositions(plot::n1024, plot::n48000)[20],
              3 / std::log10(24000.0) * 768, 1e-9);
}

TEST(AxisTicks, GridValues)
{
  // Five lines cut the range into six steps of 60 / 6 = 10, and the bounds themselves get no line.
  EXPECT_EQ(axis::linearGridValues(-30, 30, 5), (std::vector<double>{-20, -10, 0, 10, 20}));
  EXPECT_TRUE(axis::linearGridValues(-30, 30, 0).empty());
  // Each decade starts with its power of ten, followed by three lines at linear distances: (10 -
  // 1) / 4 = 2.25 gives 3.25, 5.5 and 7.75. The upper bound 1000 is left out.
  EXPECT_EQ(axis::logGridValues(1, 1000, 3),
            (std::vector<double>{1, 3.25, 5.5, 7.75, 10, 32.5, 55, 77.5, 100, 325, 550, 775}));
  // A lower bound of 0 has no logarithm, so the result is an empty list.
  EXPECT_TRUE(axis::logGridValues(0, 1000, 3).empty());
  // Absurd ranges stay bounded.
  EXPECT_LE(axis::logGridValues(1e-300, 1e300, 0).size(), 700u);
}

namespace {

struct LevelCase
{
  const char *name;
  plot::TAxisFormat format;
  double min, max;
  int count;
  // Expected in the order of the returned list, which on a linear axis is upper bound, lower
  // bound, then the inner grid values upwards.
  std::vector<const char *> texts;
};

class LevelLabels : public ::testing::TestWithParam<LevelCase>
{
};

} // namespace

TEST_P(LevelLabels, TextsAndPositions)
{
  const LevelCase &c = GetParam();
  // Braces are needed: with parentheses this would declare a function. The default font differs
  // between machines, so the expected positions are worked out from its metrics.
  const QFontMetrics fm{QFont()};
  const int h = 200, pageWidth = 60, th = fm.height();
  // The logarithms are taken for log rows only, since the linear rows have a lower bound of -30,
  // whose log10 is not a number.
  const ScaleMap map(c.format, c.min, c.max, c.format == plot::Log ? std::log10(c.min) : 0,
                     c.format == plot::Log ? std::log10(c.max) : 0, h, true);
  const auto labels = axis::levelAxisLabels(map, c.format, c.min, c.max, c.count, plot::sffGeneral,
                                            3, 8, fm, pageWidth);
  ASSERT_EQ(labels.size(), c.texts.size());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i].text, QString::fromLatin1(c.texts[i]));
    // Right-aligned with a gap of 2 pixels: a text 25 pixels wide starts at 60 - 25 - 2 = 33.
    EXPECT_EQ(labels[i].pos.x(), pageWidth - fm.horizontalAdvance(labels[i].text) - 2);
  }
  // The two bound labels are pushed inside the page, at 0 and h - th, while inner labels are
  // centred on their line. With a text height of 15, -20 dB stands at int(166.67 - 7) = 159.
  if (c.format == plot::Linear) {
    EXPECT_EQ(labels[0].pos.y(), 0);
    EXPECT_EQ(labels[1].pos.y(), int(h - th));
    if (labels.size() > 2) { // -20 dB: 200 - 200 x 10 / 60
      EXPECT_EQ(labels[2].pos.y(), int(200 - 200.0 * 10 / 60 - th / 2));
    }
  } else if (!labels.empty()) { // 10 dB of 1 .. 1000: a third of the way up
    EXPECT_EQ(labels[0].pos.y(), int(200 - 200.0 / 3 - th / 2));
  }
}

// On a log axis only powers of ten strictly inside the range get a label, whatever the count: 1 ..
// 1000 gives 10 and 100. The range 2 .. 5 holds none, so its list is empty and the position checks
// are skipped.
INSTANTIATE_TEST_SUITE_P(
    AxisTicks, LevelLabels,
    ::testing::Values(LevelCase{"LinearFiveSteps",
                                plot::Linear,
                                -30,
                                30,
                                5,
                                {"30dB", "-30dB", "-20dB", "-10dB", "0dB", "10dB", "20dB"}},
                      LevelCase{"LinearNoGrid", plot::Linear, -30, 30, 0, {"30dB", "-30dB"}},
                      LevelCase{"LogDecades", plot::Log, 1, 1000, 3, {"10dB", "100dB"}},
                      LevelCase{"LogNoDecadeInside", plot::Log, 2, 5, 3, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AxisTicks, FrequencyLabelCentredOnItsPosition)
{
  const QFontMetrics fm{QFont()};
  const ScaleMap map(plot::Linear, 278, 1024, 0, 0, 600, false);
  const auto labels = axis::frequencyAxisLabels(map, fm);
  ASSERT_EQ(labels.size(), 5u);
  EXPECT_EQ(labels[2].text, "1KHz");
  // 423 / 746 is (701 - 278) / (1024 - 278), the place of 1 kHz, about pixel 340.2. Half the text
  // width is subtracted before truncation, so a text 30 pixels wide starts at 325.
  EXPECT_EQ(labels[2].pos, QPoint(int(600.0 * 423 / 746 - 0.5 * fm.horizontalAdvance("1KHz")), 1));
}

namespace {

struct LayoutCase
{
  const char *name;
  LayoutInput in;
  QRect plot, xLabel, xTitle, yLabel, yTitle, plotTitle, margin, coord;
  bool plotTitleOn, yLabelOn;
};

// Builds the input the rows share and varies only what they differ in. The expected edges depend
// on these sizes, and fields not set here keep the defaults of LayoutInput.
LayoutInput input(bool yLabel, bool yTitle, int plotTitleHeight)
{
  LayoutInput in;
  in.width = 300;
  in.height = 250;
  in.showYLabel = yLabel;
  in.showYTitle = yTitle;
  in.xLabelHeight = 13;
  in.xTitleHeight = 15;
  in.yLabelWidth = 50;
  in.yTitleHeight = 15;
  in.plotTitleHeight = plotTitleHeight;
  in.coordWidth = 60;
  in.coordHeight = 13;
  return in;
}

class PageLayout : public ::testing::TestWithParam<LayoutCase>
{
};

} // namespace

TEST_P(PageLayout, At300x250)
{
  const LayoutCase &c = GetParam();
  const LayoutResult r = computePageLayout(c.in);
  // The plot rectangle must be present before it is dereferenced below, so its absence ends the
  // test.
  ASSERT_TRUE(r.rects[PlotPage]);
  EXPECT_EQ(*r.rects[PlotPage], c.plot);
  EXPECT_EQ(*r.rects[XLabelPage], c.xLabel);
  EXPECT_EQ(*r.rects[XTitlePage], c.xTitle);
  EXPECT_EQ(*r.rects[YLabelPage], c.yLabel);
  EXPECT_EQ(*r.rects[YTitlePage], c.yTitle);
  EXPECT_EQ(*r.rects[PlotTitlePage], c.plotTitle);
  EXPECT_EQ(*r.rects[RightMarginPage], c.margin);
  EXPECT_EQ(*r.rects[CoordPage], c.coord);
  EXPECT_EQ(r.showPlotTitle, c.plotTitleOn);
  // The X labels have no column of their own: in these rows they are switched on and off together
  // with the plot title.
  EXPECT_EQ(r.showXLabel, c.plotTitleOn);
  EXPECT_EQ(r.showYLabel, c.yLabelOn);
}

// Without vertical texts the label page is expected from 0 to -30, a negative width that must not
// be normalised. The coordinate page is 60 wide, ends 5 pixels right of the plot and starts 4
// below its top: 290 + 5 - 60 = 235 and 40 + 4 = 44.
INSTANTIATE_TEST_SUITE_P(
    PlotPages, PageLayout,
    ::testing::Values(
        // bottom = 250 - 1.2 x 13 - 30 = 204, left = -30 + 54 + 30 = 54, top = 40.
        LayoutCase{"AllShown", input(true, true, 20), edges(54, 40, 290, 204),
                   edges(54, 204, 290, 220), edges(54, 220, 290, 250), edges(30, 40, 54, 250),
                   edges(0, 40, 30, 250), edges(0, 0, 290, 40), edges(290, 0, 300, 250),
                   edges(235, 44, 295, 78), true, true},
        // Without vertical labels and title the plot starts 30 pixels left of the control.
        LayoutCase{"NoVerticalTexts", input(false, false, 20), edges(-30, 40, 290, 204),
                   edges(-30, 204, 290, 220), edges(-30, 220, 290, 250), edges(0, 40, -30, 250),
                   edges(0, 40, 0, 250), edges(0, 0, 290, 40), edges(290, 0, 300, 250),
                   edges(235, 44, 295, 78), true, false},
        // A title taller than the room switches the title and the X texts off.
        LayoutCase{"TitleTooTall", input(true, true, 120), edges(54, 0, 290, 250),
                   edges(54, 250, 290, 250), edges(54, 250, 290, 250), edges(30, 0, 54, 250),
                   edges(0, 0, 30, 250), edges(0, 0, 290, 0), edges(290, 0, 300, 250),
                   edges(235, 4, 295, 38), false, true}),
    [](const auto &info) { return std::string(info.param.name); });
