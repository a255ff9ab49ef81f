// Redraw of one Lines plot of 1,000,000 points on an 800 x 400 plot page with a 3-pixel pen.
#include "BenchData.h"
#include "controls/plotting/FrequencyPlot.h"
#include "controls/plotting/PlotCurve.h"
#include "controls/plotting/PlotPainter.h"
#include "controls/plotting/ScaleMap.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

using namespace Kelvo;

namespace {

constexpr int kPoints = 1'000'000, kW = 800, kH = 400;

const BenchCurve &curve()
{
  static const BenchCurve c(kPoints);
  return c;
}

// The plot page alone: fill and draw the curve, at the pixel ratio given.
void curveOnPage(benchmark::State &state, plot::TAxisFormat xFormat, qreal ratio = 1)
{
  const BenchCurve &c = curve();
  QImage page(QSize(kW, kH) * ratio, QImage::Format_RGB32);
  page.setDevicePixelRatio(ratio);
  const double lo = 1, hi = kPoints;
  const ScaleMap xm(xFormat, lo, hi, std::log10(lo), std::log10(hi), kW, false);
  const ScaleMap ym(plot::Linear, -100, 10, 0, 0, kH, true);
  CurveStyle style;
  style.pen = QColor(0, 255, 0);
  style.brush = Qt::black;
  for (auto _ : state) {
    page.fill(Qt::black);
    QPainter p(&page);
    drawCurve(p, xm, ym, c.x.data(), c.y.data(), kPoints, style, QSize(kW, kH));
    p.end();
    benchmark::DoNotOptimize(page.constBits());
  }
  // The reduced drawing must equal drawing every point, checked in the same run.
  QImage every(QSize(kW, kH) * ratio, QImage::Format_RGB32);
  every.setDevicePixelRatio(ratio);
  every.fill(Qt::black);
  {
    QPainter p(&every);
    drawCurve(p, xm, ym, c.x.data(), c.y.data(), kPoints, style, QSize(kW, kH), false);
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
void BM_CurveLinearXRatio2(benchmark::State &state)
{
  curveOnPage(state, plot::Linear, 2);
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

// The drawing of the control at a pixel ratio (the argument): the same 800 x 400 logical plot
// page with ratio x ratio as many pixels, grid, ticks, axes, labels, blocks and the curve
// drawn at those pixels. `newData` as above.
void painterRedraw(benchmark::State &state, bool newData)
{
  const BenchCurve &c = curve();
  const qreal ratio = qreal(state.range(0));
  QSize size(kW + 100, kH + 60);
  PlotPainter::Host host;
  host.size = [&size] { return size; };
  host.shown = [] { return true; };
  host.colour = [](TColor col) { return tcolor::toQColor(col, QPalette()); };
  host.update = [](const QRect &) {};
  host.schedule = [] {};
  host.frequencyGrid = [] { return PlotPainter::FrequencyGrid{}; };
  host.ratio = [ratio] { return ratio; };
  PlotPainter painter(host);
  painter.setAutoRedraw(false);
  painter.paint();
  // Grow the control until the plot page is the benchmark size.
  size += QSize(kW - painter.page(PlotPage).width(), kH - painter.page(PlotPage).height());
  painter.paint();
  painter.setXYMinMax(1, kPoints, -100, 10);
  painter.setPlotData(c.x.data(), c.y.data(), kPoints, 1, 0x00FF00, plot::Lines);
  for (auto _ : state) {
    if (newData)
      painter.setPlotData(c.x.data(), c.y.data(), kPoints, 1, 0x00FF00, plot::Lines);
    painter.drawPlotsAndLabels();
  }
  state.counters["page_w"] = painter.page(PlotPage).width();
  state.counters["page_h"] = painter.page(PlotPage).height();
  state.counters["pixels_w"] = painter.page(PlotPage).Bitmap.width();
}

// A live spectrum: 2,048 new points at a time on a shown control, each followed by the event
// loop, which draws and presents it. The target: at most 1 ms of CPU per FFTDraw.
void BM_StreamedFFTDraw2048(benchmark::State &state)
{
  constexpr int n = 2048;
  constexpr double kTargetMs = 1.0;
  std::vector<std::vector<double>> frames(8, std::vector<double>(n));
  std::vector<double> x(n);
  for (int i = 0; i < n; ++i)
    x[std::size_t(i)] = 278 + i * (1024.0 - 278) / n;
  for (std::size_t f = 0; f < frames.size(); ++f)
    for (int i = 0; i < n; ++i)
      frames[f][std::size_t(i)] = -40 + 30 * std::sin(i / 40.0 + double(f)) - 0.01 * i;
  CLFFt plotControl;
  plotControl.resize(600, 300);
  plotControl.SetXAutoScale(false);
  plotControl.SetYAutoScale(false);
  plotControl.SetXYMinMax(278, 1024, -100, 10);
  plotControl.show();
  QApplication::processEvents();
  std::size_t frame = 0;
  // The CPU of the whole process (drawing, presenting, the event loop) over all iterations.
  const std::clock_t cpu0 = std::clock();
  for (auto _ : state) {
    const std::vector<double> &y = frames[frame++ % frames.size()];
    plotControl.FFTDraw(x.data(), y.data(), n, 1, 0x00FF00, plot::Lines);
    QApplication::processEvents();
  }
  const double cpuMs = 1000.0 * double(std::clock() - cpu0) / CLOCKS_PER_SEC /
                       double(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["cpu_ms_each"] = cpuMs;
  if (cpuMs > kTargetMs) {
    static std::string why;
    why = "a streamed FFTDraw of 2,048 points takes " + std::to_string(cpuMs) +
          " ms of CPU, more than 1 ms";
    state.SkipWithError(why.c_str());
  }
}

void BM_RatioRedrawLinearX(benchmark::State &state)
{
  painterRedraw(state, false);
}
void BM_RatioNewDataLinearX(benchmark::State &state)
{
  painterRedraw(state, true);
}

} // namespace

BENCHMARK(BM_CurveLinearX)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_CurveLogX)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_CurveLinearXRatio2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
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
BENCHMARK(BM_StreamedFFTDraw2048)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
// Ratio 2 costs at most four times ratio 1 (four times the pixels).
BENCHMARK(BM_RatioRedrawLinearX)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_RatioNewDataLinearX)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
