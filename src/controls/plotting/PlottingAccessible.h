#pragma once

#include <QAccessibleWidget>

namespace Kelvo {

class CLFFt;
class CLimitDGSlider;
class CMeter;

// The level meter: a progress-bar-like indicator with its value and range.
class KELVO_CONTROLS_EXPORT MeterAccessible : public QAccessibleWidget,
                                              public QAccessibleValueInterface
{
public:
  explicit MeterAccessible(CMeter *meter);

  void *interface_cast(QAccessible::InterfaceType t) override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant &) override {} // the meter shows, it is not set by hand
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

private:
  CMeter *meter() const;
};

// The frequency plot: a chart whose description is the shown range of both axes.
class KELVO_CONTROLS_EXPORT FrequencyPlotAccessible : public QAccessibleWidget
{
public:
  explicit FrequencyPlotAccessible(CLFFt *plot);

  QString text(QAccessible::Text t) const override;
  static QString describe(const CLFFt *plot);
};

// The dynamics curve: a chart whose description is its kind, threshold, ratio and gain.
class KELVO_CONTROLS_EXPORT DynamicsAccessible : public QAccessibleWidget
{
public:
  explicit DynamicsAccessible(CLimitDGSlider *curve);

  QString text(QAccessible::Text t) const override;
  static QString describe(const CLimitDGSlider *curve);
};

} // namespace Kelvo
