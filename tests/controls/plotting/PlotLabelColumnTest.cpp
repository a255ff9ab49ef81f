// The Y label column of the frequency plot holds every label of the range shown, sign and
// unit included, after the range moved (pan, zoom, rescale).
#include "controls/plotting/AxisTicks.h"
#include "controls/plotting/FrequencyPlot.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

struct RangeRow
{
  const char *name;
  double yMin, yMax;
  int gridCount;
  plot::TStringFloatFormat format;
  int precision;
  int digits;
};

const RangeRow kRanges[] = {
    {"Start", -100, 10, 10, plot::sffGeneral, 4, 0},
    {"PannedToTenthsBelowZero", -10.9, 3.25, 10, plot::sffGeneral, 4, 0},
    {"ZoomedToFractions", -0.388, 0.215, 10, plot::sffGeneral, 4, 0},
    {"DeepAndFine", -123.456, -99.871, 7, plot::sffGeneral, 6, 0},
    {"FixedWithDigits", -1000.5, -0.25, 5, plot::sffFixed, 6, 3},
    {"Exponent", -0.00012, 0.00034, 4, plot::sffExponent, 5, 2},
};

class PlotLabelColumn : public ::testing::TestWithParam<RangeRow>
{
};

} // namespace

TEST_P(PlotLabelColumn, HoldsEveryLabelWhole)
{
  const RangeRow &r = GetParam();
  CLFFt plot;
  plot.resize(400, 300);
  plot.SetYAutoScale(false);
  plot.SetYLabelFormat(r.format);
  plot.SetYLabelPrecision(r.precision);
  plot.SetYLabelDigits(r.digits);
  plot.SetNumHorzGrid(r.gridCount);
  plot.grab(); // laid out and drawn at the starting range
  // WHEN the range moves as a pan or a zoom moves it
  plot.SetXYMinMax(278, 1024, r.yMin, r.yMax);
  plot.grab();

  const TPaintPage &page = plot.page(YLabelPage);
  const QFontMetrics fm(page.font);
  const std::vector<axis::Label> labels = axis::levelAxisLabels(
      plot.yMap(), plot.yAxisFormat(), plot.yMin(), plot.yMax(), plot.numHorzGrid(),
      plot.yLabelFormat(), plot.yLabelPrecision(), plot.yLabelDigits(), fm, page.width());
  ASSERT_FALSE(labels.empty());
  bool signShown = r.yMin >= 0;
  for (const axis::Label &l : labels) {
    const QRect text(l.pos, QSize(fm.horizontalAdvance(l.text), fm.height()));
    EXPECT_GE(text.left(), 0) << l.text.toStdString() << " is cut on the left of a " << page.width()
                              << " pixel column";
    EXPECT_LE(text.right(), page.width() - 1) << l.text.toStdString();
    EXPECT_TRUE(l.text.endsWith(QStringLiteral("dB"))) << l.text.toStdString();
    signShown = signShown || l.text.startsWith(QLatin1Char('-'));
  }
  EXPECT_TRUE(signShown) << "no label of a range below zero has its minus sign";
  // The column lies left of the plot page, beside it.
  EXPECT_EQ(page.ScreenRect.right() + 1, plot.page(PlotPage).ScreenRect.left());
}

INSTANTIATE_TEST_SUITE_P(Ranges, PlotLabelColumn, ::testing::ValuesIn(kRanges),
                         [](const auto &info) { return std::string(info.param.name); });
