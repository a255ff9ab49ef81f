/*
 * Gives screen readers a name, a value or a description for the level meter, the frequency plot
 * and the dynamics curve. A text that the base class already returns wins, and a generated one
 * stands in when it is empty. The meter also offers its level as a number through the value
 * interface. Both charts build their description from the widget's current settings at each query,
 * and hand the same describe() to a DescriptionWatch on construction.
 */
#include "controls/plotting/PlottingAccessible.h"

#include "controls/common/DescriptionWatch.h"
#include "controls/plotting/AxisTicks.h"
#include "controls/plotting/CMeter.h"
#include "controls/plotting/FrequencyPlot.h"
#include "controls/plotting/NoiseGateDyn.h"

#include <QFontMetrics>
#include <cmath>

namespace Kelvo {

namespace {

// Keeps six significant digits and drops trailing zeros: -12.5 gives "-12.5", 0.1234567 gives
// "0.123457".
QString number(double v)
{
  return QString::number(v, 'g', 6);
}

QString nameOr(const QString &set, const QString &fallback)
{
  return set.isEmpty() ? fallback : set;
}

} // namespace

// --- meter ---------------------------------------------------------------------------------

MeterAccessible::MeterAccessible(CMeter *meter) : QAccessibleWidget(meter, QAccessible::ProgressBar)
{}

// The cast holds because the constructor accepts nothing but a CMeter.
CMeter *MeterAccessible::meter() const
{
  return static_cast<CMeter *>(widget());
}

void *MeterAccessible::interface_cast(QAccessible::InterfaceType t)
{
  // The pointer leaves here as void*, so it has to be converted to the value interface first; a
  // plain `this` could point at another base.
  if (t == QAccessible::ValueInterface)
    return static_cast<QAccessibleValueInterface *>(this);
  return QAccessibleWidget::interface_cast(t);
}

QString MeterAccessible::text(QAccessible::Text t) const
{
  switch (t) {
  case QAccessible::Name: return nameOr(QAccessibleWidget::text(t), CMeter::tr("Level meter"));
  case QAccessible::Value:
    return CMeter::tr("%1 of %2 segments").arg(meter()->value()).arg(meter()->fMax());
  default: return QAccessibleWidget::text(t);
  }
}

QAccessible::State MeterAccessible::state() const
{
  QAccessible::State s = QAccessibleWidget::state();
  s.readOnly = true;
  return s;
}

QVariant MeterAccessible::currentValue() const
{
  return meter()->value();
}

QVariant MeterAccessible::maximumValue() const
{
  // A negative fMax() is reported as 0, which keeps the maximum from falling below the fixed
  // minimum of 0.
  return std::max(0, meter()->fMax());
}

QVariant MeterAccessible::minimumValue() const
{
  return 0;
}

QVariant MeterAccessible::minimumStepSize() const
{
  return 1;
}

// --- frequency plot ------------------------------------------------------------------------

FrequencyPlotAccessible::FrequencyPlotAccessible(CLFFt *plot)
    : QAccessibleWidget(plot, QAccessible::Chart)
{
  // The lambda captures the plot and not this object, so it doesn't need this interface to live
  // on, but it does need the plot.
  new DescriptionWatch(plot, [plot] { return describe(plot); });
}

namespace {

// The frequency labels sit on their own log scale (1024 at 24 kHz) whatever the X format.
double frequencyOfPosition(double position)
{
  // Position 0 gives 1 Hz, and the middle, 512, gives the square root of 24000, about 155 Hz.
  return std::pow(10.0, position * std::log10(24000.0) / 1024);
}

QString hertz(double hz)
{
  // Three significant digits either way: 12345 reads "12.3 kHz", 154.9 reads "155 Hz".
  if (hz >= 1000)
    return CLFFt::tr("%1 kHz").arg(QString::number(hz / 1000, 'g', 3));
  return CLFFt::tr("%1 Hz").arg(QString::number(hz, 'g', 3));
}

// "19.7Hz", "1KHz": the label's number with its unit spelled for speech.
QString spoken(const QString &label)
{
  QString number = label;
  // Tested before "Hz", which "1KHz" ends with too: the other order would leave "1K Hz". The match
  // is case-sensitive.
  if (number.endsWith(QLatin1String("KHz")))
    return CLFFt::tr("%1 kHz").arg(number.chopped(3));
  if (number.endsWith(QLatin1String("Hz")))
    return CLFFt::tr("%1 Hz").arg(number.chopped(2));
  return number;
}

// The frequencies as the X axis shows them: from its first label to its last, or, with fewer
// than two labels in view, the edges of the range in Hz.
QString frequencyRange(const CLFFt *plot)
{
  const QFontMetrics fm(plot->axisLabelFont().font);
  // Hidden labels count as none, which leads to the edges of the range below.
  const std::vector<axis::Label> labels = plot->xLabelShown()
                                              ? axis::frequencyAxisLabels(plot->xMap(), fm)
                                              : std::vector<axis::Label>{};
  // A single label would be both front and back, and read as a range from a value to itself.
  if (labels.size() >= 2)
    return CLFFt::tr("%1 to %2").arg(spoken(labels.front().text), spoken(labels.back().text));
  return CLFFt::tr("%1 to %2")
      .arg(hertz(frequencyOfPosition(plot->xMin())), hertz(frequencyOfPosition(plot->xMax())));
}

} // namespace

QString FrequencyPlotAccessible::describe(const CLFFt *plot)
{
  return CLFFt::tr("Frequency %1, level %2 to %3 dB")
      .arg(frequencyRange(plot), number(plot->yMin()), number(plot->yMax()));
}

QString FrequencyPlotAccessible::text(QAccessible::Text t) const
{
  switch (t) {
  case QAccessible::Name: return nameOr(QAccessibleWidget::text(t), CLFFt::tr("Frequency plot"));
  case QAccessible::Description:
    // The fallback is an argument, so describe() runs even when a description is set, and must
    // have no side effects.
    return nameOr(QAccessibleWidget::text(t), describe(static_cast<CLFFt *>(widget())));
  default: return QAccessibleWidget::text(t);
  }
}

// --- dynamics curve ------------------------------------------------------------------------

DynamicsAccessible::DynamicsAccessible(CLimitDGSlider *curve)
    : QAccessibleWidget(curve, QAccessible::Chart)
{
  new DescriptionWatch(curve, [curve] { return describe(curve); });
}

QString DynamicsAccessible::describe(const CLimitDGSlider *c)
{
  QString kind;
  switch (c->sliderType()) {
  case GDSLIDER_GATE: kind = CLimitDGSlider::tr("Gate"); break;
  case GDSLIDER_EXP: kind = CLimitDGSlider::tr("Expander"); break;
  case GDSLIDER_DYN: kind = CLimitDGSlider::tr("Compressor"); break;
  }
  // Each arg() fills the lowest marker left, so the calls must keep the order of the numbers:
  // position before maximum, for threshold, ratio and gain in turn.
  return CLimitDGSlider::tr("%1: threshold %2 of %3, ratio %4 of %5, gain %6 of %7")
      .arg(kind)
      .arg(c->thresholdPos())
      .arg(c->thresholdMax())
      .arg(c->ratioPos())
      .arg(c->ratioMax())
      .arg(c->gainPos())
      .arg(c->gainMax());
}

QString DynamicsAccessible::text(QAccessible::Text t) const
{
  switch (t) {
  case QAccessible::Name:
    return nameOr(QAccessibleWidget::text(t), CLimitDGSlider::tr("Dynamics curve"));
  case QAccessible::Description:
    return nameOr(QAccessibleWidget::text(t), describe(static_cast<CLimitDGSlider *>(widget())));
  default: return QAccessibleWidget::text(t);
  }
}

} // namespace Kelvo
