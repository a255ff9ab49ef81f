// The same curve as PlotRedrawBench in QCustomPlot: 1,000,000 points, an 800 x 400 axis
// rect, a 3-pixel pen, adaptive sampling on, one replot per iteration.
#include "BenchData.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <qcustomplot.h>

namespace {

constexpr int kPoints = 1'000'000, kW = 800, kH = 400;

// `fast`: no antialiasing and fast polylines; otherwise the library's default hints.
void replot(benchmark::State &state, bool logX, bool fast)
{
  static const BenchCurve c(kPoints);
  QCustomPlot plot;
  plot.resize(kW, kH);
  plot.show(); // lays the widget out at its size
  QApplication::processEvents();
  plot.axisRect()->setAutoMargins(QCP::msNone);
  plot.axisRect()->setMargins(QMargins(0, 0, 0, 0));
  if (fast) {
    plot.setNotAntialiasedElements(QCP::aeAll);
    plot.setPlottingHints(QCP::phFastPolylines);
  }
  QCPGraph *g = plot.addGraph();
  g->setAdaptiveSampling(true);
  g->setPen(QPen(QColor(0, 255, 0), 3));
  g->setData(QVector<double>(c.x.begin(), c.x.end()), QVector<double>(c.y.begin(), c.y.end()),
             true);
  if (logX)
    plot.xAxis->setScaleType(QCPAxis::stLogarithmic);
  plot.xAxis->setRange(1, kPoints);
  plot.yAxis->setRange(-100, 10);
  plot.replot(QCustomPlot::rpImmediateRefresh);
  for (auto _ : state)
    plot.replot(QCustomPlot::rpImmediateRefresh);
  state.counters["rect_w"] = plot.axisRect()->width();
  state.counters["rect_h"] = plot.axisRect()->height();
}

void BM_QCustomPlotLinearX(benchmark::State &state)
{
  replot(state, false, false);
}
void BM_QCustomPlotLogX(benchmark::State &state)
{
  replot(state, true, false);
}
void BM_QCustomPlotFastLinearX(benchmark::State &state)
{
  replot(state, false, true);
}
void BM_QCustomPlotFastLogX(benchmark::State &state)
{
  replot(state, true, true);
}

} // namespace

BENCHMARK(BM_QCustomPlotLinearX)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_QCustomPlotLogX)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_QCustomPlotFastLinearX)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_QCustomPlotFastLogX)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
