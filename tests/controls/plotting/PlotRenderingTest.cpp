// Whole renderings of the plotting controls at pixel ratio 1, compared with reference images:
// the look of each configuration stays as it is through changes of the drawing code.
#include "controls/plotting/CMeter.h"
#include "controls/plotting/FrequencyPlot.h"
#include "controls/plotting/NoiseGateDyn.h"
#include "support/NamedRows.h"
#include "support/ReferenceImage.h"

#include <QImage>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace Kelvo;

namespace {

using namedrows::PrintTo;

// A spectrum-like curve: a slope with two resonances over 20 Hz .. 20 kHz.
void spectrum(int n, std::vector<double> &x, std::vector<double> &y)
{
  x.resize(std::size_t(n));
  y.resize(std::size_t(n));
  for (int i = 0; i < n; ++i) {
    // Equal steps of i give equal frequency ratios: the exponent runs from 0 to 1, so the first
    // point is 20 and the last 20 * 1000 = 20000. n must be at least 2, since n = 1 would divide
    // zero by zero.
    const double f = 20 * std::pow(1000.0, double(i) / (n - 1));
    x[std::size_t(i)] = f;
    // The slope loses 25 per decade and each exponential adds a bump around its own centre. At 200
    // this gives -20 - 25 + 30 = -15, and at 6000 about -20 - 61.9 + 18 = -63.9. The factor 3
    // inside the second bump makes it a third as wide on the log scale.
    y[std::size_t(i)] = -20 - 25 * std::log10(f / 20) +
                        30 * std::exp(-std::pow(std::log(f / 200), 2)) +
                        18 * std::exp(-std::pow(std::log(f / 6000) * 3, 2));
  }
}

struct PlotCase
{
  const char *name;
  std::function<void(CLFFt &)> setUp;
};

void withCurve(CLFFt &plot, plot::TPlotStyle style = plot::Lines, int n = 400)
{
  std::vector<double> x, y;
  spectrum(n, x, y);
  plot.FFTDraw(x.data(), y.data(), n, 1, tcolor::clLime, style);
}

// Both autoscales go off so that the range set last stays in force. The curve of spectrum() ends
// near -95, so it fits between -100 and 10.
void logScale(CLFFt &plot)
{
  plot.SetXAxisFormat(plot::Log);
  plot.SetXAutoScale(false);
  plot.SetYAutoScale(false);
  plot.SetXYMinMax(20, 20000, -100, 10);
}

// The name is used twice, as the test's name suffix and in the file name of the reference image.
// It must therefore be unique, hold only letters, digits or underscores, and change together with
// its image.
const PlotCase kPlotCases[] = {
    {"Empty", [](CLFFt &) {}},
    {"LinearCurve",
     [](CLFFt &p) {
       withCurve(p);
       p.SetXTitle(QStringLiteral("Frequency"));
       p.SetYTitle(QStringLiteral("Level"));
       p.SetPlotTitle(QStringLiteral("Response"));
     }},
    {"LogCurveWithBlocks",
     [](CLFFt &p) {
       logScale(p);
       withCurve(p);
       // The count comes before the blocks: the sixth argument of the calls below runs over 0, 1
       // and 2, the indices that three blocks allow. The active index 1 then means the block drawn
       // at 1000.
       p.setBlockNum(3);
       p.DrawBlock(-40, 100, 0x202020, 0xFF8000, 0xFFFFFF, 0, 1, false);
       p.DrawBlock(-20, 1000, 0x202020, 0xFF8000, 0xFFFFFF, 1, 0, false);
       p.DrawBlock(-60, 8000, 0x202020, 0xFF8000, 0xFFFFFF, 2, 1, false);
       p.setActiveBlockindex(1);
     }},
    {"PointsBoxAxis",
     [](CLFFt &p) {
       p.SetAxisStyle(plot::Box);
       p.SetPointSize(2);
       // With the default 400 points there would be more points than pixel columns in a 300 pixel
       // plot. With 40, neighbouring points differ by a factor of about 1.19, which leaves clear
       // gaps between markers towards the high end of the linear axis.
       withCurve(p, plot::LinesFilledPoints, 40);
     }},
    {"NoTextsAntialiased",
     [](CLFFt &p) {
       p.SetShowXLabel(false);
       p.SetShowYLabel(false);
       p.SetShowXTitle(false);
       p.SetShowYTitle(false);
       p.SetShowPlotTitle(false);
       p.setAntialiased(true);
       logScale(p);
       withCurve(p);
     }},
    {"AutoRedrawOffThenPaint",
     [](CLFFt &p) {
       // The curve, the grid colour and the grid count all change while automatic redrawing is
       // off, so it is the paint behind grab() that has to bring them into the picture.
       p.SetAutoRedraw(false);
       withCurve(p);
       p.SetGridColor(tcolor::clGray);
       p.SetNumHorzGrid(4);
     }},
};

class PlotRendering : public ::testing::TestWithParam<PlotCase>
{
};

} // namespace

TEST_P(PlotRendering, MatchesItsReference)
{
  CLFFt plot;
  plot.resize(300, 250);
  GetParam().setUp(plot);
  const QImage shown = plot.grab().toImage();
  EXPECT_TRUE(referenceimage::matchesReference(
      shown, QStringLiteral("controls/plotting/references/plot-%1.png").arg(GetParam().name)));
}

INSTANTIATE_TEST_SUITE_P(Looks, PlotRendering, ::testing::ValuesIn(kPlotCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PlottingRendering, MeterAndDynamicsMatchTheirReferences)
{
  CMeter meter;
  meter.resize(24, 161);
  meter.SetMetetvalue(14);
  EXPECT_TRUE(referenceimage::matchesReference(
      meter.grab().toImage(), QStringLiteral("controls/plotting/references/meter-14.png")));

  CLimitDGSlider curve;
  curve.resize(120, 120);
  curve.setGDSliderType(GDSLIDER_EXP);
  curve.setGdThresholdPos(20);
  curve.setGdRatioPos(8);
  EXPECT_TRUE(referenceimage::matchesReference(
      curve.grab().toImage(), QStringLiteral("controls/plotting/references/dynamics-exp.png")));
}

namespace {

// setUp runs once and redraw a hundred times on the same plot, so redraw may only repeat work and
// must not change what the plot shows.
struct RedrawCase
{
  const char *name;
  std::function<void(CLFFt &)> setUp;
  std::function<void(CLFFt &)> redraw;
};

const RedrawCase kRedrawCases[] = {
    {"AntialiasedCurveRedrawn",
     [](CLFFt &p) {
       p.setAntialiased(true);
       withCurve(p);
     },
     [](CLFFt &p) { p.Redraw(); }},
    {"CurveRecoloured",
     [](CLFFt &p) {
       p.setAntialiased(true);
       // This is the colour withCurve() already used, so the call forces a redraw without a
       // visible change. Smoothed edges reveal a page that was not cleared: a pixel half covered
       // by the line would be three quarters covered after a second pass.
       withCurve(p);
     },
     [](CLFFt &p) { p.SetPlotColor(tcolor::clLime, 1); }},
    // Block labels without background (after drawTextA), label pages presented again.
    {"LabelPagesPresented",
     [](CLFFt &p) {
       withCurve(p);
       p.DrawBlock(-40, 100, 0x202020, 0xFF8000, 0xFFFFFF, 0, 1, false);
       p.drawTextA(8, 300, -20, tcolor::clRed, "x", 1);
     },
     [](CLFFt &p) {
       p.DrawXAxisLabels();
       p.DrawYAxisLabels();
     }},
};

class PlotRedraw : public ::testing::TestWithParam<RedrawCase>
{
};

} // namespace

// Every redraw starts from a cleared page: the picture after one redraw and after a hundred
// is the same.
TEST_P(PlotRedraw, NeverAccumulates)
{
  CLFFt plot;
  plot.resize(300, 250);
  GetParam().setUp(plot);
  GetParam().redraw(plot);
  // Deep copies keep the first result apart from the images drawn on later. The plot page is
  // compared as well as the screen, so a build-up inside the page is found even where the composed
  // picture would not show it.
  const QImage once = plot.screen().copy(), pageOnce = plot.page(PlotPage).Bitmap.copy();
  for (int i = 0; i < 99; ++i)
    GetParam().redraw(plot);
  EXPECT_TRUE(plot.screen() == once);
  EXPECT_TRUE(plot.page(PlotPage).Bitmap == pageOnce);
}

INSTANTIATE_TEST_SUITE_P(Redraws, PlotRedraw, ::testing::ValuesIn(kRedrawCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PlottingRendering, AntialiasedDynamicsCurveIsTheSameAfterManyPaints)
{
  CLimitDGSlider curve;
  curve.resize(120, 120);
  // Smoothing leaves partly covered pixels along the line, the first place where drawing over an
  // old picture would show.
  curve.setAntialiased(true);
  curve.setGDLineWidth(2);
  curve.setGdThresholdPos(20);
  const QImage once = curve.grab().toImage();
  for (int i = 0; i < 99; ++i)
    curve.repaint();
  EXPECT_EQ(curve.grab().toImage(), once);
}
