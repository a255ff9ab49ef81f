// The control's redraw of 1,000,000 points beside QCustomPlot's replot with its fast hints
// (no antialiasing, fast polylines, adaptive sampling), timed alternately in the same run so
// that both meet the same machine load. The target: at most 0.3 times QCustomPlot's time.
#include "BenchData.h"
#include "controls/plotting/FrequencyPlot.h"

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <qcustomplot.h>
#include <vector>

using namespace Kelvo;

namespace {

constexpr int kPoints = 1'000'000, kW = 800, kH = 400;
constexpr double kTarget = 0.3;

// Sets up both plots outside the timed loop, with the same points, ranges and 800 x 400 drawing
// area, then compares medians from its own clock, since the framework's time for an iteration
// covers both redraws together.
void BM_RedrawVersusQCustomPlotFast(benchmark::State &state)
{
  static const BenchCurve c(kPoints);
  const bool logX = state.range(0) != 0;

  CLFFt ours;
  ours.SetAutoRedraw(false);
  // The space taken around the plot page is not known beforehand, so a first size of 900 x 460 is
  // laid out and then corrected by what the page lacks: a page of 790 x 410 would make the control
  // 910 x 450.
  ours.resize(kW + 100, kH + 60);
  ours.ResizePaintPage();
  ours.resize(ours.width() + kW - ours.GetPlotWidth(), ours.height() + kH - ours.GetPlotHeight());
  ours.ResizePaintPage();
  ours.SetXYMinMax(1, kPoints, -100, 10);
  ours.SetXAxisFormat(logX ? plot::Log : plot::Linear);
  ours.FFTDraw(c.x.data(), c.y.data(), kPoints, 1, 0x00FF00, plot::Lines);
  ours.DrawPlotsAndLabels();

  QCustomPlot theirs;
  theirs.resize(kW, kH);
  theirs.show();
  QApplication::processEvents();
  // Without margins the axis rect fills the whole 800 x 400 widget, the same area as our plot
  // page.
  theirs.axisRect()->setAutoMargins(QCP::msNone);
  theirs.axisRect()->setMargins(QMargins(0, 0, 0, 0));
  theirs.setNotAntialiasedElements(QCP::aeAll);
  theirs.setPlottingHints(QCP::phFastPolylines);
  QCPGraph *g = theirs.addGraph();
  g->setAdaptiveSampling(true);
  g->setPen(QPen(QColor(0, 255, 0), 3));
  // The last argument promises that the keys are already sorted, which holds because x rises by
  // one per point.
  g->setData(QVector<double>(c.x.begin(), c.x.end()), QVector<double>(c.y.begin(), c.y.end()),
             true);
  if (logX)
    theirs.xAxis->setScaleType(QCPAxis::stLogarithmic);
  theirs.xAxis->setRange(1, kPoints);
  theirs.yAxis->setRange(-100, 10);
  theirs.replot(QCustomPlot::rpImmediateRefresh);

  // Medians of the iterations: one preempted by a busy machine does not decide.
  using clock = std::chrono::steady_clock;
  std::vector<double> oursTimes, theirsTimes;
  for (auto _ : state) {
    const auto t0 = clock::now();
    ours.DrawPlotsAndLabels();
    const auto t1 = clock::now();
    theirs.replot(QCustomPlot::rpImmediateRefresh);
    const auto t2 = clock::now();
    oursTimes.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    theirsTimes.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
  }
  // Reorders the list in place. An even count gives the upper of the middle two (4, 1, 3, 2 gives
  // 3), an empty list 0.
  const auto median = [](std::vector<double> &v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  const double oursMs = median(oursTimes), theirsMs = median(theirsTimes);
  state.counters["kelvo_ms"] = oursMs;
  state.counters["qcustomplot_ms"] = theirsMs;
  state.counters["ratio"] = oursMs / theirsMs;
  // With QCustomPlot at 100 ms, 31 ms fails and 29 ms passes.
  if (oursMs > kTarget * theirsMs)
    state.SkipWithError("the redraw takes more than 0.3 x QCustomPlot's fast replot");
}

} // namespace

BENCHMARK(BM_RedrawVersusQCustomPlotFast)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("logX")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
