#pragma once

#include "controls/plotting/PlotTypes.h"

#include <QFontMetrics>
#include <QPoint>
#include <QString>
#include <vector>

namespace Kelvo {

class ScaleMap;

// Where the frequency plot puts its grid lines, ticks and labels: pure functions of the
// bounds, the counts and the label font, so they can be checked as tables.
namespace axis {

struct KELVO_CONTROLS_EXPORT Label
{
  QString text;
  QPoint pos; // top-left corner of the text on its label page
};

struct KELVO_CONTROLS_EXPORT FrequencyLabel
{
  double hz;
  const char *text;
};

// The five frequency labels, always the same.
KELVO_CONTROLS_EXPORT const std::vector<FrequencyLabel> &frequencyLabels();
// Position of a frequency on the fixed label scale (1024 at 24 kHz), truncated.
KELVO_CONTROLS_EXPORT int frequencyLabelPosition(double hz);
// The 140 grid frequencies (10 Hz upward) on the grid scale chosen by the FFT size and the
// sample rate, not truncated.
KELVO_CONTROLS_EXPORT std::vector<double> gridFrequencyPositions(plot::TFFTNumber fft,
                                                                 plot::TSampleRate rate);

// Values of the grid lines between the bounds of a linear axis: `count` equal steps inside.
KELVO_CONTROLS_EXPORT std::vector<double> linearGridValues(double min, double max, int count);
// Values of the grid lines of a log axis: each decade from floor(log10 min) below log10 max,
// followed by `count` lines evenly spaced up to the next decade.
KELVO_CONTROLS_EXPORT std::vector<double> logGridValues(double min, double max, int count);

// Pixel positions of the grid lines of one direction (horizontal: x of the vertical lines;
// vertical: y of the horizontal lines).
KELVO_CONTROLS_EXPORT std::vector<int>
verticalLinePixels(const ScaleMap &xMap, plot::TAxisFormat format, double min, double max,
                   int count, plot::TFFTNumber fft, plot::TSampleRate rate);
KELVO_CONTROLS_EXPORT std::vector<int> horizontalLinePixels(const ScaleMap &yMap,
                                                            plot::TAxisFormat format, double min,
                                                            double max, int count);

// The frequency labels on the X label page.
KELVO_CONTROLS_EXPORT std::vector<Label> frequencyAxisLabels(const ScaleMap &xMap,
                                                             const QFontMetrics &fm);
// The dB labels on a Y label page of the given width.
KELVO_CONTROLS_EXPORT std::vector<Label>
levelAxisLabels(const ScaleMap &yMap, plot::TAxisFormat format, double min, double max, int count,
                plot::TStringFloatFormat f, int precision, int digits, const QFontMetrics &fm,
                int pageWidth);

} // namespace axis

} // namespace Kelvo
