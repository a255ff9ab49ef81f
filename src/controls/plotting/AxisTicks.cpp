/*
 * Computes where the plot's grid lines and axis labels go. Values are first generated in axis
 * units, linear or per decade, and a ScaleMap then turns them into pixels. The level labels on a
 * linear axis use the same generator as the horizontal lines, which keeps the two aligned. Nothing
 * is stored between calls except the constant table of frequency labels.
 */
#include "controls/plotting/AxisTicks.h"

#include "controls/plotting/FloatFormat.h"
#include "controls/plotting/ScaleMap.h"

#include <algorithm>
#include <cmath>

namespace Kelvo {

namespace axis {

namespace {

// Guards the decade loops against absurd ranges (a log axis from 1e-300 to 1e300 has 600).
constexpr int kMaxDecades = 700;

} // namespace

// The entries must stay in ascending order, since frequencyAxisLabels() places them from left to
// right. Position comes from hz and not from the text, so "100Hz" stands at 103.9.
const std::vector<FrequencyLabel> &frequencyLabels()
{
  static const std::vector<FrequencyLabel> labels = {
      {19.7, "19.7Hz"}, {103.9, "100Hz"}, {1000, "1KHz"}, {10000, "10KHz"}, {20160, "20KHz"}};
  return labels;
}

int frequencyLabelPosition(double hz)
{
  // For 1000 Hz this is 3 * 1024 / 4.380 = 701.3, cut to 701. The frequency must be above zero for
  // the logarithm.
  return int(std::log10(hz) * 1024 / std::log10(24000.0));
}

std::vector<double> gridFrequencyPositions(plot::TFFTNumber fft, plot::TSampleRate rate)
{
  // Both sizes are derived from the enumerators' numeric values, so reordering either enum would
  // shift the grid. With both at 0 the scale puts 24000 Hz at 256, and the first line, 10 Hz, at
  // 256 / 4.380 = 58.4.
  const double n = (int(fft) + 1) * 256.0;
  const double top = (int(rate) + 1) * 24000.0;
  std::vector<double> out;
  out.reserve(140);
  // Step 10 of one decade equals step 1 of the next, so decade positions occur twice; positions
  // above the top frequency are produced as well.
  for (int i = 1; i <= 14; ++i)
    for (int j = 1; j <= 10; ++j)
      out.push_back(std::log10(std::pow(10.0, i) * j) / std::log10(top) * n);
  return out;
}

std::vector<double> linearGridValues(double min, double max, int count)
{
  std::vector<double> out;
  // Bounds 0 and 60 with a count of 5 give a step of 10 and the values 10 to 50; the bounds
  // themselves are left out.
  const double step = (max - min) / (count + 1);
  for (int i = 1; i <= count; ++i)
    out.push_back(min + i * step);
  return out;
}

std::vector<double> logGridValues(double min, double max, int count)
{
  std::vector<double> out;
  // Written as a negation so that NaN is rejected along with zero and negative bounds.
  if (!(min > 0) || !(max > 0))
    return out;
  const double top = std::log10(max);
  // Starts at the decade at or below min, so early values can lie below it. Bounds 20 and 1000
  // with a count of 8 give 10, 20 to 90, then 100, 200 to 900; 1000 is not reached because k must
  // stay below top.
  int k = int(std::floor(std::log10(min)));
  for (int guard = 0; k < top && guard < kMaxDecades; ++k, ++guard) {
    const double decade = std::pow(10.0, k);
    const double next = std::pow(10.0, k + 1);
    out.push_back(decade);
    for (int j = 1; j <= count; ++j)
      out.push_back(decade + j * (next - decade) / (count + 1));
  }
  return out;
}

std::vector<int> verticalLinePixels(const ScaleMap &xMap, plot::TAxisFormat format, double min,
                                    double max, int count, plot::TFFTNumber fft,
                                    plot::TSampleRate rate)
{
  // A linear format takes the fixed frequency grid and ignores min, max and count; the other
  // branch ignores fft and rate.
  const std::vector<double> values =
      format == plot::Linear ? gridFrequencyPositions(fft, rate) : logGridValues(min, max, count);
  std::vector<int> out;
  out.reserve(values.size());
  for (double v : values)
    out.push_back(toPixelInt(xMap.toPixel(v)));
  return out;
}

std::vector<int> horizontalLinePixels(const ScaleMap &yMap, plot::TAxisFormat format, double min,
                                      double max, int count)
{
  const std::vector<double> values =
      format == plot::Linear ? linearGridValues(min, max, count) : logGridValues(min, max, count);
  std::vector<int> out;
  out.reserve(values.size());
  for (double v : values)
    out.push_back(toPixelInt(yMap.toPixel(v)));
  return out;
}

std::vector<Label> frequencyAxisLabels(const ScaleMap &xMap, const QFontMetrics &fm)
{
  // A label centred on its frequency; one near a page end is moved inward so it is not cut,
  // and one that would then run into the label before it is left out (frequencies outside
  // the page get no label).
  std::vector<Label> out;
  const int extent = xMap.extent();
  int freeFrom = 0;
  for (const FrequencyLabel &f : frequencyLabels()) {
    const QString text = QString::fromLatin1(f.text);
    const double centre = xMap.toPixel(frequencyLabelPosition(f.hz));
    if (!(centre >= 0 && centre < extent))
      continue;
    const QRect ink = fm.boundingRect(text);
    const int advance = fm.horizontalAdvance(text);
    int x = toPixelInt(centre - 0.5 * advance);
    // Room is kept for the wider of advance and ink, as glyphs may reach past their advance. The
    // left limit is applied after the right one, so it wins on a page too narrow for both.
    x = std::min(x, extent - 1 - std::max(advance, ink.right() + 1));
    x = std::max(x, -std::min(0, ink.left()));
    if (x + std::min(0, ink.left()) < freeFrom)
      continue;
    out.push_back({text, QPoint(x, 1)});
    // Leaves two pixels of space before the next label may begin.
    freeFrom = x + std::max(advance, ink.right() + 1) + 2;
  }
  return out;
}

std::vector<Label> levelAxisLabels(const ScaleMap &yMap, plot::TAxisFormat format, double min,
                                   double max, int count, plot::TStringFloatFormat f, int precision,
                                   int digits, const QFontMetrics &fm, int pageWidth)
{
  std::vector<Label> out;
  const int th = fm.height();
  const auto add = [&](double v, double y) {
    const QString text = floatToStrF(v, f, precision, digits) + QStringLiteral("dB");
    out.push_back({text, QPoint(pageWidth - fm.horizontalAdvance(text) - 2, toPixelInt(y))});
  };
  if (format == plot::Linear) {
    // The end labels sit inside their bounds: max starts at the page top and min is raised by a
    // full text height. The labels between are centred on their grid lines.
    add(max, 0);
    add(min, yMap.toPixel(min) - th);
    for (double v : linearGridValues(min, max, count))
      add(v, yMap.toPixel(v) - th / 2);
    return out;
  }
  if (!(min > 0) || !(max > 0))
    return out;
  const double top = std::log10(max);
  // Starts one decade above the floor, so min gets no label here: bounds 20 and 1000 label only
  // 100.
  int k = int(std::floor(std::log10(min))) + 1;
  for (int guard = 0; k < top && guard < kMaxDecades; ++k, ++guard) {
    const double v = std::pow(10.0, k);
    add(v, yMap.toPixel(v) - th / 2);
  }
  return out;
}

} // namespace axis

} // namespace Kelvo
