// The reduced drawing of a Lines plot must give the very pixels of drawing every point.
#include "controls/plotting/PlotCurve.h"
#include "controls/plotting/ScaleMap.h"
#include "support/NamedRows.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace Kelvo;

namespace {

using namedrows::PrintTo;

constexpr int kW = 400, kH = 200;

struct Data
{
  std::vector<double> x, y;
};

QImage draw(const Data &d, const ScaleMap &xm, const ScaleMap &ym, bool reduce,
            plot::TPlotStyle style = plot::Lines)
{
  QImage img(kW, kH, QImage::Format_RGB32);
  img.fill(Qt::black);
  QPainter p(&img);
  CurveStyle s;
  s.pen = QColor(0, 255, 0);
  s.brush = Qt::black;
  s.style = style;
  drawCurve(p, xm, ym, d.x.data(), d.y.data(), int(d.x.size()), s, img.size(), reduce);
  return img;
}

ScaleMap linearX(double min, double max)
{
  return ScaleMap(plot::Linear, min, max, 0, 0, kW, false);
}
ScaleMap linearY(double min, double max)
{
  return ScaleMap(plot::Linear, min, max, 0, 0, kH, true);
}

Data randomWalk(int n, unsigned seed)
{
  std::mt19937 rng(seed);
  std::normal_distribution<double> step(0, 3);
  Data d;
  double v = 0;
  for (int i = 0; i < n; ++i) {
    v += step(rng);
    d.x.push_back(i);
    d.y.push_back(v);
  }
  return d;
}

Data noise(int n, unsigned seed)
{
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(-40, 40);
  Data d;
  for (int i = 0; i < n; ++i) {
    d.x.push_back(i);
    d.y.push_back(u(rng));
  }
  return d;
}

// Spikes, extreme values, NaN and points far outside the page among ordinary noise.
Data adversarial(int n, unsigned seed)
{
  Data d = noise(n, seed);
  std::mt19937 rng(seed + 1);
  std::uniform_int_distribution<int> at(0, n - 1);
  const double inf = std::numeric_limits<double>::infinity();
  const double specials[] = {1e300, -1e300, inf, -inf, std::nan(""), 1e6, -1e6, 95, -95, 0};
  for (int k = 0; k < n / 50; ++k)
    d.y[std::size_t(at(rng))] = specials[k % 10];
  for (int k = 0; k < n / 200; ++k)
    d.x[std::size_t(at(rng))] = k % 2 ? -1e9 : 5e5;
  return d;
}

// Sorted x with NaN, infinities and spikes in y only: the column search path.
Data sortedAdversarial(int n, unsigned seed)
{
  Data d = noise(n, seed);
  const double inf = std::numeric_limits<double>::infinity();
  const double specials[] = {1e300, -1e300, inf, -inf, std::nan(""), 1e6, -1e6, 95, -95, 0};
  std::mt19937 rng(seed + 1);
  std::uniform_int_distribution<int> at(0, n - 1);
  for (int k = 0; k < n / 50; ++k)
    d.y[std::size_t(at(rng))] = specials[k % 10];
  return d;
}

// x going back and forth inside a few columns, so runs start and stop all the time.
Data zigzag(int n)
{
  Data d;
  for (int i = 0; i < n; ++i) {
    d.x.push_back(100 + (i % 7) * 0.3 + (i / 50));
    d.y.push_back((i % 13) * 7.0 - 40);
  }
  return d;
}

struct ReduceCase
{
  const char *name;
  Data data;
  ScaleMap xm, ym;
};

class ReducedDrawing : public ::testing::TestWithParam<ReduceCase>
{
};

} // namespace

TEST_P(ReducedDrawing, EqualsDrawingEveryPoint)
{
  const ReduceCase &c = GetParam();
  const QImage full = draw(c.data, c.xm, c.ym, false);
  const QImage reduced = draw(c.data, c.xm, c.ym, true);
  ASSERT_EQ(full.size(), reduced.size());
  int differing = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      differing += full.pixel(x, y) != reduced.pixel(x, y);
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    PlotCurve, ReducedDrawing,
    ::testing::Values(
        ReduceCase{"RandomWalkDense", randomWalk(200000, 1), linearX(0, 200000),
                   linearY(-900, 900)},
        ReduceCase{"NoiseDense", noise(100000, 2), linearX(0, 100000), linearY(-50, 50)},
        ReduceCase{"NoiseSparse", noise(300, 3), linearX(0, 300), linearY(-50, 50)},
        ReduceCase{"NoiseZoomedIn", noise(50000, 4), linearX(20000, 21000), linearY(-30, 30)},
        ReduceCase{"AdversarialDense", adversarial(100000, 5), linearX(0, 100000),
                   linearY(-50, 50)},
        ReduceCase{"AdversarialZoomed", adversarial(40000, 6), linearX(10000, 10400),
                   linearY(-50, 50)},
        // Most points map 2..3 page widths away: drawn off the page, skipped beyond 3.
        ReduceCase{"MostlyOffPage", noise(60000, 7), linearX(0, 15000), linearY(-50, 50)},
        ReduceCase{"SortedAdversarial", sortedAdversarial(100000, 10), linearX(-5000, 90000),
                   linearY(-50, 50)},
        ReduceCase{"SortedSparseSpikes", sortedAdversarial(3000, 11), linearX(0, 3000),
                   linearY(-50, 50)},
        ReduceCase{"LogYWithNonPositive", noise(50000, 12), linearX(0, 50000),
                   ScaleMap(plot::Log, 0.01, 40, -2, std::log10(40.0), kH, true)},
        ReduceCase{"ReversedAxis", noise(50000, 13), linearX(50000, 0), linearY(-50, 50)},
        ReduceCase{"ZigZagColumns", zigzag(20000), linearX(90, 600), linearY(-50, 50)},
        ReduceCase{"LogAxis", noise(80000, 8),
                   ScaleMap(plot::Log, 1, 80000, 0, std::log10(80000.0), kW, false),
                   linearY(-50, 50)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PlotCurve, DenseLinesKeepAFewSegmentsPerColumn)
{
  const Data d = noise(100000, 9);
  const auto segs = lineSegments(linearX(0, 100000), linearY(-50, 50), d.x.data(), d.y.data(),
                                 int(d.x.size()), QSize(kW, kH), true);
  EXPECT_LE(segs.size(), std::size_t(2 * kW + 2));
}

TEST(PlotCurve, FarPointOnlyMovesThePen)
{
  // (0, 0) -> far right -> back: only the segment from the far point back is drawn.
  Data d{{0, 50, 8}, {0, 0, 0}};
  const ScaleMap xm = linearX(0, 10), ym = linearY(-10, 10);
  const QImage img = draw(d, xm, ym, true);
  // x = 50 maps to 2000 = 5W: beyond 3W, so no line from the first point toward it, but a
  // line from it back to x = 8 (320) along y = H/2.
  EXPECT_EQ(img.pixelColor(kW - 1, kH / 2), QColor(0, 255, 0));
  EXPECT_EQ(img.pixelColor(360, kH / 2), QColor(0, 255, 0));
  EXPECT_EQ(img.pixelColor(360, kH / 2 + 3), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(kW / 2, kH / 2), QColor(Qt::black)); // nothing toward the far point
}

TEST(PlotCurve, MarkersMatchDrawnRectangles)
{
  Data d{{2, 5, 8}, {0, 5, -5}};
  const QImage img = draw(d, linearX(0, 10), linearY(-10, 10), true, plot::HollowPoints);
  // Point (5, 5) -> pixel (200, 50): a 3-pixel outline around (199..201) with the inside
  // in the brush colour.
  EXPECT_EQ(img.pixelColor(200, 50), QColor(0, 255, 0));
  EXPECT_EQ(img.pixelColor(200, 60), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(140, 100), QColor(Qt::black)); // no lines between markers
}
