#include "controls/plotting/PlottingAccessible.h"

#include "controls/common/DescriptionWatch.h"
#include "controls/plotting/CMeter.h"
#include "controls/plotting/FrequencyPlot.h"
#include "controls/plotting/NoiseGateDyn.h"

namespace Kelvo {

namespace {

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

CMeter *MeterAccessible::meter() const
{
  return static_cast<CMeter *>(widget());
}

void *MeterAccessible::interface_cast(QAccessible::InterfaceType t)
{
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
  new DescriptionWatch(plot, [plot] { return describe(plot); });
}

QString FrequencyPlotAccessible::describe(const CLFFt *plot)
{
  return CLFFt::tr("Frequency %1 to %2, level %3 to %4")
      .arg(number(plot->xMin()), number(plot->xMax()), number(plot->yMin()), number(plot->yMax()));
}

QString FrequencyPlotAccessible::text(QAccessible::Text t) const
{
  switch (t) {
  case QAccessible::Name: return nameOr(QAccessibleWidget::text(t), CLFFt::tr("Frequency plot"));
  case QAccessible::Description:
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
