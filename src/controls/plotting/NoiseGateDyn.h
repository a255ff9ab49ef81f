#pragma once

#include "controls/common/ControlExport.h"
#include "controls/common/TColor.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace Kelvo {

namespace gdslider {
Q_NAMESPACE
enum GDSliderType { GDSLIDER_GATE = 0, GDSLIDER_EXP = 1, GDSLIDER_DYN = 2 };
Q_ENUM_NS(GDSliderType)
} // namespace gdslider
using gdslider::GDSliderType;
using enum gdslider::GDSliderType;

// The three points of a dynamics transfer curve (input to the right, output upward) for a
// control of w x h pixels. `previous` is kept where no compressor rule applies.
struct KELVO_CONTROLS_EXPORT DynamicsCurve
{
  QPoint p0, p1, p2;
  bool drawn = false; // the gate type draws no line

  static DynamicsCurve compute(GDSliderType type, int w, int h, int threshold, int thresholdMax,
                               int ratio, int ratioMax, const DynamicsCurve &previous);
  static double expanderRatio(int index);
  static double dynamicsRatio(int index);
};

// Transfer curve of an expander or compressor/limiter over a background colour and image;
// the gate type shows only the background.
class KELVO_CONTROLS_EXPORT CLimitDGSlider : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(QColor dp_gdBackGroundColor READ backGroundColor WRITE setGDBackGroundColor)
  Q_PROPERTY(QColor dp_gdLineColor READ lineColor WRITE setGDLineColor)
  Q_PROPERTY(int dp_gdLineWidth READ lineWidth WRITE setGDLineWidth)
  Q_PROPERTY(int dp_gdThresholdPos READ thresholdPos WRITE setGdThresholdPos)
  Q_PROPERTY(int dp_gdThresholdMax READ thresholdMax WRITE setGdThresholdMax)
  Q_PROPERTY(int dp_gdRatioMax READ ratioMax WRITE setGdRatioMax)
  Q_PROPERTY(int dp_gdRatioPos READ ratioPos WRITE setGdRatioPos)
  Q_PROPERTY(int dp_gdGainMax READ gainMax WRITE setGdGainMax)
  Q_PROPERTY(int dp_gdGainPos READ gainPos WRITE setGdGainPos)
  Q_PROPERTY(QColor dp_sCircleColor READ circleColor WRITE setSCircleColor)
  Q_PROPERTY(int dp_sCircleRadius READ circleRadius WRITE setSCircleRadius)
  // Enum types by their full name: the meta-object finds an enum through the full name of
  // the namespace that declares it, and property editors show only enums it finds.
  Q_PROPERTY(Kelvo::gdslider::GDSliderType dp_GDSliderType READ sliderType WRITE setGDSliderType)
  // Off by default: the curve keeps its stepped pixels.
  Q_PROPERTY(bool antialiased READ antialiased WRITE setAntialiased)

public:
  explicit CLimitDGSlider(QWidget *parent = nullptr);

  QColor backGroundColor() const { return tcolor::toQColor(dp_gdBackGroundColor, palette()); }
  QColor lineColor() const { return tcolor::toQColor(dp_gdLineColor, palette()); }
  int lineWidth() const { return dp_gdLineWidth; }
  int thresholdPos() const { return dp_gdThresholdPos; }
  int thresholdMax() const { return dp_gdThresholdMax; }
  int ratioMax() const { return dp_gdRatioMax; }
  int ratioPos() const { return dp_gdRatioPos; }
  int gainMax() const { return dp_gdGainMax; }
  int gainPos() const { return dp_gdGainPos; }
  QColor circleColor() const { return tcolor::toQColor(dp_sCircleColor, palette()); }
  int circleRadius() const { return dp_sCircleRadius; }
  GDSliderType sliderType() const { return dp_GDSliderType; }
  bool antialiased() const { return m_antialiased; }
  void setAntialiased(bool on);
  const QImage &backImage() const { return m_backImage; }
  // The curve of the last paint.
  const DynamicsCurve &curve() const { return m_curve; }

  void initialParameters();
  void flatControl();
  void setGDBackGroundColor(TColor c);
  void setGDBackGroundColor(const QColor &c) { setGDBackGroundColor(tcolor::fromQColor(c)); }
  void setGDLineColor(TColor c);
  void setGDLineColor(const QColor &c) { setGDLineColor(tcolor::fromQColor(c)); }
  void setGDLineWidth(int w);
  void setGdThresholdPos(int v);
  void setGdThresholdMax(int v);
  void setGdRatioMax(int v);
  void setGdRatioPos(int v);
  void setGdGainMax(int v);
  void setGdGainPos(int v);
  void setSCircleColor(TColor c);
  void setSCircleColor(const QColor &c) { setSCircleColor(tcolor::fromQColor(c)); }
  void setSCircleRadius(int r);
  void setGDSliderType(GDSliderType t);
  void setBackGoundImage(const QImage &image);

  // Builds the picture at the current size and records the curve.
  QImage render();
  // The same drawing onto any painter, in the control's coordinates.
  void render(QPainter &p);
  // Each returns an error text, empty when the file was written.
  QString exportImage(const QString &path, QSize size = {}, qreal ratio = 1);
  QString exportSvg(const QString &path);
  QString exportPdf(const QString &path);

  QSize sizeHint() const override { return {280, 280}; }

  QSize minimumSizeHint() const override { return {40, 40}; }

protected:
  void paintEvent(QPaintEvent *) override;

private:
  template <typename T> void store(T &field, T v);
  ControlExport exporter();

  TColor dp_gdBackGroundColor = tcolor::clBtnFace;
  TColor dp_gdLineColor = tcolor::clRed;
  int dp_gdLineWidth = 1;
  int dp_gdThresholdPos = 0;
  int dp_gdThresholdMax = 50;
  int dp_gdRatioMax = 24;
  int dp_gdRatioPos = 0;
  int dp_gdGainMax = 24;
  int dp_gdGainPos = 0;
  TColor dp_sCircleColor = tcolor::clBlue;
  int dp_sCircleRadius = 4;
  GDSliderType dp_GDSliderType = GDSLIDER_DYN;
  QImage m_backImage;
  DynamicsCurve m_curve;
  bool m_antialiased = false;
};

} // namespace Kelvo
