// Costs of the routing matrix, the largest of the mixing controls (486 buttons): building it,
// laying it out again after a property change, recolouring from the statuses, and drawing
// it whole. Run offscreen: QT_QPA_PLATFORM=offscreen build/bin/bench_mixing
#include "controls/mixing/CMatrixControl.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace Kelvo;

static void BM_MatrixConstruct(benchmark::State &state)
{
  for (auto _ : state) {
    CMatrix m;
    benchmark::DoNotOptimize(&m);
  }
}
BENCHMARK(BM_MatrixConstruct)->Unit(benchmark::kMillisecond);

static void BM_MatrixRelayout(benchmark::State &state)
{
  CMatrix m;
  int gap = 5;
  for (auto _ : state)
    m.setVrGap(gap = (gap == 5 ? 6 : 5));
}
BENCHMARK(BM_MatrixRelayout)->Unit(benchmark::kMicrosecond);

static void BM_MatrixRecolour(benchmark::State &state)
{
  CMatrix m;
  for (int c = 0; c < 18; ++c)
    m.setOutputMixer_ConnectStatus(true, c, c);
  TColor on = 0x00FF0000;
  for (auto _ : state)
    m.setActiveColor(on ^= 0x00FFFF00);
}
BENCHMARK(BM_MatrixRecolour)->Unit(benchmark::kMicrosecond);

static void BM_MatrixRender(benchmark::State &state)
{
  CMatrix m;
  m.show();
  for (auto _ : state) {
    m.setLineColor(tcolor::fromQColor(m.lineColor()) ^
                   0x000000FF); // forces the panel face to be composed again
    benchmark::DoNotOptimize(m.grab());
  }
}
BENCHMARK(BM_MatrixRender)->Unit(benchmark::kMillisecond);
