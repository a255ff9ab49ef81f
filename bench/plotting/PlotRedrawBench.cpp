// Redraw of one Lines plot of 1,000,000 points on an 800 x 400 plot page with a 3-pixel pen.
#include "BenchData.h"
#include "controls/plotting/FrequencyPlot.h"
#include "controls/plotting/PlotCurve.h"
#include "controls/plotting/ScaleMap.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace Kelvo;

namespace {

constexpr int kPoints = 1'000'000, kW = 800, kH = 400;

const BenchCurve &curve()
{
  static const BenchCurve c(kPoints);
  return c;
}

// The plot page alone: fill and draw the curve.
void curveOnPage(benchmark::State &state, plot::TAxisFormat xFormat)
{
  const BenchCurve &c = curve();
  QImage page(kW, kH, QImage::Format_RGB32);
  const double lo = 1, hi = kPoints;
  const ScaleMap xm(xFormat, lo, hi, std::log10(lo), std::log10(hi), kW, false);
  const ScaleMap ym(plot::Linear, -100, 10, 0, 0, kH, true);
  CurveStyle style;
  style.pen = QColor(0, 255, 0);
  style.brush = Qt::black;
  for (auto _ : state) {
    page.fill(Qt::black);
    QPainter p(&page);
    drawCurve(p, xm, ym, c.x.data(), c.y.data(), kPoints, style, page.size());
    p.end();
    benchmark::DoNotOptimize(page.constBits());
  }
  // The reduced drawing must equal drawing every point, checked in the same run.
  QImage every(kW, kH, QImage::Format_RGB32);
  every.fill(Qt::black);
  {
    QPainter p(&every);
    drawCurve(p, xm, ym, c.x.data(), c.y.data(), kPoints, style, every.size(), false);
  }
  state.counters["points"] = kPoints;
  state.counters["identical"] = page == every ? 1 : 0;
  if (page != every)
    state.SkipWithError("the reduced drawing differs from drawing every point");
}

void BM_CurveLinearX(benchmark::State &state)
{
  curveOnPage(state, plot::Linear);
}
void BM_CurveLogX(benchmark::State &state)
{
  curveOnPage(state, plot::Log);
}

// The whole control: a control sized so that its plot page is 800 x 400, redrawn with grid,
// ticks, axes, labels and blocks.
// `newData`: each redraw follows new points (a live plot), so nothing drawn before is reused.
void controlRedraw(benchmark::State &state, plot::TAxisFormat xFormat, bool newData = false)
{
  const BenchCurve &c = curve();
  CLFFt plotControl;
  plotControl.SetAutoRedraw(false);
  plotControl.resize(kW + 100, kH + 60);
  plotControl.ResizePaintPage();
  // Grow the control until the plot page is the benchmark size.
  plotControl.resize(plotControl.width() + kW - plotControl.GetPlotWidth(),
                     plotControl.height() + kH - plotControl.GetPlotHeight());
  plotControl.ResizePaintPage();
  plotControl.SetXYMinMax(1, kPoints, -100, 10);
  plotControl.SetXAxisFormat(xFormat);
  plotControl.FFTDraw(c.x.data(), c.y.data(), kPoints, 1, 0x00FF00, plot::Lines);
  for (auto _ : state) {
    if (newData)
      plotControl.FFTDraw(c.x.data(), c.y.data(), kPoints, 1, 0x00FF00, plot::Lines);
    plotControl.DrawPlotsAndLabels();
  }
  state.counters["page_w"] = plotControl.GetPlotWidth();
  state.counters["page_h"] = plotControl.GetPlotHeight();
}

void BM_ControlRedrawLinearX(benchmark::State &state)
{
  controlRedraw(state, plot::Linear);
}
void BM_ControlRedrawLogX(benchmark::State &state)
{
  controlRedraw(state, plot::Log);
}

void BM_ControlNewDataLinearX(benchmark::State &state)
{
  controlRedraw(state, plot::Linear, true);
}

} // namespace

BENCHMARK(BM_CurveLinearX)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_CurveLogX)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_ControlRedrawLinearX)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_ControlNewDataLinearX)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_ControlRedrawLogX)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

int main(int argc, char **argv)
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
