/*
 * Builds a live spectrum page for CLFFt. A timer asks SpectrumSource for a frame of positions and
 * levels every 100 ms and passes it to the chart; changing the point count draws one at once. The
 * source keeps its time and random state between frames, so the tones drift on. Right clicks place
 * filter blocks with the number, kind and Q index chosen in the controls, and the axis boxes
 * switch between linear and log scales.
 */
#include "controls/plotting/FrequencyPlot.h"
#include "gallery/GalleryPageContext.h"
#include "gallery/GalleryRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>
#include <cmath>
#include <complex>
#include <random>

using namespace Kelvo;

namespace {

// Half of this rate is the 24000 that frame() scales the x axis by, so the two must change
// together.
constexpr double kRate = 48000;

// In-place radix-2 FFT; the size is a power of two.
void fft(std::vector<std::complex<double>> &a)
{
  const std::size_t n = a.size();
  // Puts the input in bit-reversed order. j counts with its carry running from the top bit down:
  // for n = 8, i = 1, 2, 3 give j = 4, 2, 6. Swapping only when i < j moves each pair once;
  // without the test the second visit would undo the first.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1)
      j ^= bit;
    j ^= bit;
    if (i < j)
      std::swap(a[i], a[j]);
  }
  // Joins transforms of len / 2 into transforms of len, doubling until the whole array is one.
  // This needs the reordering above.
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * M_PI / double(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> wk(1);
      for (std::size_t k = 0; k < len / 2; ++k) {
        // Both inputs are read before either is overwritten, which is what lets the transform work
        // in place.
        const auto u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        wk *= w;
      }
    }
  }
}

// Noise and three tones; each frame drifts the tones a little. Up to 65,536 bins the
// spectrum is a real FFT of the signal; beyond, a synthetic spectrum of the same content
// keeps the page live.
class SpectrumSource
{
public:
  // Fills x with the plot's frequency positions and y with levels in dB for `bins` bins.
  void frame(int bins, std::vector<double> &x, std::vector<double> &y)
  {
    // Time moves by a fixed step per frame, not by the clock, so the drift slows when frames come
    // less often. The tones sweep 352 to 528 Hz and 2200 to 3800 Hz; the third stays at 12000 Hz.
    m_t += 0.05;
    const double tones[3] = {440 * (1 + 0.2 * std::sin(m_t)), 3000 + 800 * std::sin(m_t * 0.7),
                             12000};
    x.resize(std::size_t(bins));
    y.resize(std::size_t(bins));
    // Positions are logarithmic in frequency: 1 Hz maps to 0 and 24000 Hz to 1024. With 2048 bins
    // a bin is 11.72 Hz wide, so the first lands near x = 250. Counting from k + 1 leaves out 0
    // Hz, whose logarithm does not exist.
    const double binHz = kRate / (2.0 * bins);
    for (int k = 0; k < bins; ++k)
      x[std::size_t(k)] = 1024 * std::log10((k + 1) * binHz) / std::log10(24000.0);
    if (bins <= 65536)
      measured(bins, tones, y);
    else
      synthetic(bins, binHz, tones, y);
  }

private:
  void measured(int bins, const double *tones, std::vector<double> &y)
  {
    // Twice as many samples as bins, since a real signal's spectrum is mirrored above half the
    // rate. bins must be a power of two for fft(), as 2048, 8192 and 65536 are.
    const int n = 2 * bins;
    std::vector<std::complex<double>> s(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      const double t = i / kRate;
      double v = 0.05 * m_noise(m_rng);
      v += 0.5 * std::sin(2 * M_PI * tones[0] * t) + 0.2 * std::sin(2 * M_PI * tones[1] * t) +
           0.05 * std::sin(2 * M_PI * tones[2] * t);
      // The Hann window fades both ends to zero, so tones that do not fit a whole number of cycles
      // smear less into other bins.
      const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * i / (n - 1));
      s[std::size_t(i)] = v * hann;
    }
    fft(s);
    // A sine of amplitude A peaks at about A * n / 4 after the window, so 4 / n restores A: the
    // 0.5 tone reads about -6 dB. Adding 1e-9 keeps the logarithm finite, with a floor of -180 dB.
    // The last k reads index n / 2, still inside s.
    for (int k = 0; k < bins; ++k)
      y[std::size_t(k)] = 20 * std::log10(std::abs(s[std::size_t(k + 1)]) * 4.0 / n + 1e-9);
  }

  void synthetic(int bins, double binHz, const double *tones, std::vector<double> &y)
  {
    const double amps[3] = {0.5, 0.2, 0.05};
    for (int k = 0; k < bins; ++k) {
      const double f = (k + 1) * binHz;
      // The noise floor lies near -120 dB. A draw below -2 turns this term negative, hence the abs
      // before the logarithm.
      double level = 1e-6 * (1 + 0.5 * m_noise(m_rng));
      for (int t = 0; t < 3; ++t) {
        // Each tone is a peak that falls to half its height four bins away, where d = 1.
        const double d = (f - tones[t]) / (4 * binHz);
        level += amps[t] / (1 + d * d);
      }
      y[std::size_t(k)] = 20 * std::log10(std::abs(level) + 1e-9);
    }
  }

  double m_t = 0;
  std::mt19937 m_rng{3};
  std::normal_distribution<double> m_noise{0.0, 1.0};
};

QWidget *makeFrequencyPlotPage(GalleryPageContext &ctx)
{
  auto *chart = new CLFFt;
  chart->resize(760, 420);
  chart->SetPlotTitle(QObject::tr("Live spectrum"));
  chart->SetXTitle(QObject::tr("Frequency"));
  chart->SetXYMinMax(278, 1024, -100, 10);
  chart->SetNumHorzGrid(10);
  chart->setAntialiased(true);
  // A few filter blocks: high-pass, three bands, low-pass.
  const double blockX[] = {320, 470, 640, 800, 980};
  // Levels rise from -30 to 2 in steps of 8. The ends use kind 0 and the bands kind 1, the same
  // numbers as the kind box's indexes.
  for (int i = 0; i < 5; ++i)
    chart->DrawBlock(-30 + 8 * i, blockX[i], 0x202020, 0xFF8000, 0xFFFFFF, i,
                     (i == 0 || i == 4) ? 0 : 1, false);
  chart->setBlockNum(5);
  chart->setActiveBlockindex(2);

  auto *extras = new QWidget;
  auto *grid = new QGridLayout(extras);
  auto *points = new QComboBox;
  for (int n : {2048, 8192, 65536, 262144, 1000000})
    points->addItem(QLocale().toString(n), n);
  auto *live = new QCheckBox(QObject::tr("Live"));
  live->setChecked(true);
  auto *logX = new QCheckBox(QObject::tr("Log X"));
  auto *logY = new QCheckBox(QObject::tr("Log Y"));
  auto *block = new QSpinBox;
  block->setRange(0, 14);
  block->setPrefix(QObject::tr("block "));
  auto *kind = new QComboBox;
  kind->addItems({QObject::tr("HP/LP circle"), QObject::tr("Numbered square")});
  kind->setCurrentIndex(1);
  auto *q = new QSpinBox;
  q->setRange(0, 255);
  q->setValue(35);
  q->setPrefix(QObject::tr("Q index "));
  grid->addWidget(new QLabel(QObject::tr("Points")), 0, 0);
  grid->addWidget(points, 0, 1);
  grid->addWidget(live, 0, 2);
  grid->addWidget(logX, 0, 3);
  grid->addWidget(logY, 0, 4);
  grid->addWidget(block, 1, 0);
  grid->addWidget(kind, 1, 1);
  grid->addWidget(q, 1, 2);
  grid->addWidget(new QLabel(QObject::tr("Drag: pan - Alt+drag: stretch - Ctrl+drag: zoom box - "
                                         "double-click: rescale - right click: place the block")),
                  2, 0, 1, 5);

  // The lambdas copy these shared pointers, so the source and both buffers live on after this
  // function returns, and successive frames reuse them.
  auto source = std::make_shared<SpectrumSource>();
  auto xs = std::make_shared<std::vector<double>>();
  auto ys = std::make_shared<std::vector<double>>();
  const auto refresh = [=] {
    source->frame(points->currentData().toInt(), *xs, *ys);
    chart->FFTDraw(xs->data(), ys->data(), int(xs->size()), 1, tcolor::clLime, plot::Lines);
  };
  auto *timer = new QTimer(extras);
  QObject::connect(timer, &QTimer::timeout, chart, refresh);
  QObject::connect(live, &QCheckBox::toggled, timer,
                   [timer](bool on) { on ? timer->start(100) : timer->stop(); });
  QObject::connect(points, &QComboBox::currentIndexChanged, chart, [=, &ctx] {
    refresh();
    ctx.log(QStringLiteral("FFTDraw with %1 points").arg(xs->size()));
  });
  QObject::connect(logX, &QCheckBox::toggled, chart, [=, &ctx](bool on) {
    chart->SetXAxisFormat(on ? plot::Log : plot::Linear);
    ctx.log(QStringLiteral("SetXAxisFormat(%1)").arg(on ? "Log" : "Linear"));
    ctx.refreshProperties();
  });
  QObject::connect(logY, &QCheckBox::toggled, chart, [=, &ctx](bool on) {
    chart->SetYAxisFormat(on ? plot::Log : plot::Linear);
    ctx.log(QStringLiteral("SetYAxisFormat(%1)").arg(on ? "Log" : "Linear"));
    ctx.refreshProperties();
  });
  QObject::connect(chart, &CLFFt::OnMouseDown, chart,
                   [=, &ctx](plot::TMouseButton button, plot::TShiftState, int x, int y) {
                     if (button != plot::mbRight)
                       return;
                     const int i = block->value();
                     chart->setQIndex(quint8(q->value()), i);
                     chart->DrawBlock(chart->PlotY(y), chart->PlotX(x), 0x202020, 0xFF8000,
                                      0xFFFFFF, i, kind->currentIndex(), false);
                     // The count only grows: placing block 7 while five are shown raises it to 8,
                     // and placing block 2 leaves it alone.
                     if (i >= chart->blockNum())
                       chart->setBlockNum(quint8(i + 1));
                     chart->setActiveBlockindex(quint8(i));
                     ctx.log(QStringLiteral("DrawBlock %1 at (%2, %3)")
                                 .arg(i)
                                 .arg(chart->PlotX(x), 0, 'f', 1)
                                 .arg(chart->PlotY(y), 0, 'f', 1));
                     ctx.refreshProperties();
                   });
  // The control rescales only the axes that scale themselves; on this page a double click
  // fits both to the data, as its hint says.
  QObject::connect(chart, &CLFFt::OnDblClick, chart, [chart, &ctx] {
    // Remembers both flags so that an axis with a fixed scale gets its setting back after the
    // rescale.
    const bool x = chart->xAutoScale(), y = chart->yAutoScale();
    chart->SetXAutoScale(true);
    chart->SetYAutoScale(true);
    chart->SetXAutoScale(x);
    chart->SetYAutoScale(y);
    ctx.log(QStringLiteral("DblClick: rescaled to the data"));
    ctx.refreshProperties();
  });
  refresh();
  // The Live box was ticked before its connection existed, so the timer has to be started here.
  timer->start(100);
  return ctx.standardPage(chart, extras);
}

const GalleryPageRegistration registration(QT_TRANSLATE_NOOP("GalleryPage", "Frequency plot"), 72,
                                           makeFrequencyPlotPage);

} // namespace
