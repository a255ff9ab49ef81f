/*
 * Turns threshold and ratio positions into a three-point line and paints it over a background.
 * Setters store accepted values and ask for a repaint; paintEvent() then shows the picture from
 * render(), where DynamicsCurve::compute() places the points in widget pixels, y growing downward.
 * The last curve is fed back into compute(), so points that no rule sets carry over from one paint
 * to the next. Exports run the same render(QPainter &) and so record the curve too.
 */
#include "controls/plotting/NoiseGateDyn.h"

#include "controls/common/PixelRatio.h"
#include "controls/plotting/GdiCanvas.h"

#include <QPainter>
#include <algorithm>
#include <array>

namespace Kelvo {

namespace {

constexpr std::array<double, 25> kExpander = {1.0, 1.2, 1.3, 1.5, 1.7, 2.0, 2.2, 2.3, 2.5,
                                              3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 5.6, 5.9, 6.0,
                                              6.2, 6.5, 7.0, 7.2, 7.4, 7.8, 8.0};
constexpr std::array<double, 25> kDynamics = {1.0, 1.2, 1.3, 1.5, 1.7, 2.0,  2.2, 2.3, 2.5,
                                              3.0, 3.5, 4.0, 4.5, 5.0, 5.5,  6.0, 6.5, 7.0,
                                              7.5, 8.0, 8.5, 9.0, 9.5, 10.0, 20.0};

int tableIndex(int i)
{
  // Both tables are indexed through the size of the first, so they must stay equally long. Index
  // 30 gives entry 24, a negative one entry 0.
  return std::clamp(i, 0, int(kExpander.size()) - 1);
}

} // namespace

double DynamicsCurve::expanderRatio(int index)
{
  return kExpander[tableIndex(index)];
}
double DynamicsCurve::dynamicsRatio(int index)
{
  return kDynamics[tableIndex(index)];
}

DynamicsCurve DynamicsCurve::compute(GDSliderType type, int W, int H, int T, int Tmax, int R,
                                     int Rmax, const DynamicsCurve &previous)
{
  DynamicsCurve c = previous;
  c.drawn = type == GDSLIDER_EXP || type == GDSLIDER_DYN;
  if (!c.drawn)
    return c;
  // Without a size or a threshold range there is no knee to place: show the diagonal.
  if (W <= 0 || H <= 0 || Tmax <= 0) {
    c.p0 = QPoint(0, H);
    c.p1 = QPoint(0, H);
    c.p2 = QPoint(W, 0);
    return c;
  }
  const double k = double(H) / W;
  // Row of the threshold: T = 0 is the bottom edge, T = Tmax the top. Dividing rows by k gives
  // columns along the diagonal.
  const double ty = (Tmax - T) * (double(H) / Tmax);

  if (type == GDSLIDER_EXP) {
    const double q = 1.0 / expanderRatio(R);
    // The knee lies on the diagonal, and p0 on the bottom edge d columns to its left. With W = H =
    // 200, T = 25, Tmax = 50 and R = 5 (ratio 2), ty is 100 and d is 50, giving p0 (50, 200) and
    // p1 (100, 100).
    const double d = (H - ty) * q;
    c.p0 = QPoint(int(W - d - ty / k), H);
    c.p1 = QPoint(int(c.p0.x() + d), int(ty));
    c.p2 = QPoint(W, 0);
    if (T == 0) {
      c.p0 = QPoint(0, H);
      c.p1 = QPoint(0, H);
    } else if (T == Tmax) {
      c.p1 = QPoint(W, 0);
    }
    // The highest ratio position makes the lower part vertical, whatever ratio the table holds.
    if (R == Rmax)
      c.p0.setX(c.p1.x());
  } else {
    const double q = 1.0 / dynamicsRatio(R);
    c.p0 = QPoint(0, H);
    // The branches cover T and R each at 0, in between and at the maximum. A value outside its
    // range matches none of them, and p1 and p2 stay as they were.
    const bool tIn = T > 0 && T < Tmax;
    const bool rIn = R > 0 && R < Rmax;
    const QPoint knee(int((H - ty) / k), int(ty));
    if (T == 0 && R == 0) {
      c.p1 = QPoint(0, H);
      c.p2 = QPoint(W, 0);
    } else if (R == 0 && tIn) {
      c.p1 = QPoint(int(W - ty / k), int(ty));
      c.p2 = QPoint(W, 0);
    } else if (R == 0 && T == Tmax) {
      c.p1 = c.p2 = QPoint(W, 0);
    } else if (rIn && tIn) {
      c.p1 = knee;
      // Right of the knee the line climbs q rows per column: W = H = 200, T = 25 of 50 and ratio 2
      // give p1 (100, 100) and p2 (200, 50).
      c.p2 = QPoint(W, int(ty - (W - c.p1.x()) * q));
    } else if (rIn && T == Tmax) {
      c.p1 = c.p2 = QPoint(W, 0);
    } else if (R == Rmax && tIn) {
      c.p1 = knee;
      c.p2 = QPoint(W, int(ty - 6));
    } else if (R == Rmax && T == 0) {
      c.p1 = QPoint(0, H);
      c.p2 = QPoint(W, H - 6);
    } else if (T == 0 && rIn) {
      c.p1 = QPoint(0, H);
      c.p2 = QPoint(W, int(H - W * q));
    } else if (R == Rmax && T == Tmax) {
      c.p1 = c.p2 = QPoint(W, 0);
    }
  }
  // On a control taller than wide, a low ratio can push the expander's start past the left edge: W
  // = 100, H = 400, T = 25 of 50 and ratio 2 give -50.
  if (c.p0.x() < 0)
    c.p0.setX(0);
  return c;
}

CLimitDGSlider::CLimitDGSlider(QWidget *parent) : QWidget(parent)
{
  // Qt does not erase the background first, so render() has to fill the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(280, 280);
  initialParameters();
  pixelratio::watch(this);
}

void CLimitDGSlider::initialParameters()
{
  dp_gdLineColor = tcolor::clRed;
  dp_gdLineWidth = 1;
  dp_gdThresholdMax = 50;
  dp_gdRatioMax = 24;
  dp_gdGainMax = 24;
  dp_gdGainPos = dp_gdRatioPos = dp_gdThresholdPos = 0;
}

void CLimitDGSlider::flatControl()
{
  dp_gdGainPos = dp_gdRatioPos = dp_gdThresholdPos = 0;
  update();
}

// Every setter repaints, also for an unchanged value.
template <typename T> void CLimitDGSlider::store(T &field, T v)
{
  field = v;
  update();
}

void CLimitDGSlider::setGDBackGroundColor(TColor c)
{
  store(dp_gdBackGroundColor, c);
}
void CLimitDGSlider::setGDLineColor(TColor c)
{
  store(dp_gdLineColor, c);
}
void CLimitDGSlider::setGDLineWidth(int w)
{
  store(dp_gdLineWidth, w);
}
void CLimitDGSlider::setGdThresholdMax(int v)
{
  store(dp_gdThresholdMax, v);
}
void CLimitDGSlider::setGdRatioMax(int v)
{
  store(dp_gdRatioMax, v);
}
void CLimitDGSlider::setGdGainMax(int v)
{
  store(dp_gdGainMax, v);
}
void CLimitDGSlider::setGdGainPos(int v)
{
  store(dp_gdGainPos, v);
}
void CLimitDGSlider::setSCircleColor(TColor c)
{
  store(dp_sCircleColor, c);
}
void CLimitDGSlider::setSCircleRadius(int r)
{
  store(dp_sCircleRadius, r);
}
void CLimitDGSlider::setGDSliderType(GDSliderType t)
{
  store(dp_GDSliderType, t);
}

void CLimitDGSlider::setGdThresholdPos(int v)
{
  // The limit is the current maximum, so a larger maximum has to be set first: 60 is ignored while
  // it is 50.
  if (v < 0 || v > dp_gdThresholdMax)
    return;
  store(dp_gdThresholdPos, v);
}

void CLimitDGSlider::setGdRatioPos(int v)
{
  if (v < 0 || v > dp_gdRatioMax)
    return;
  store(dp_gdRatioPos, v);
}

void CLimitDGSlider::setAntialiased(bool on)
{
  if (on == m_antialiased)
    return;
  m_antialiased = on;
  update();
}

void CLimitDGSlider::setBackGoundImage(const QImage &image)
{
  m_backImage = image;
  update();
}

QImage CLimitDGSlider::render()
{
  QImage img =
      pixelratio::image(QSize(std::max(width(), 1), std::max(height(), 1)), devicePixelRatio());
  QPainter p(&img);
  render(p);
  return img;
}

void CLimitDGSlider::render(QPainter &p)
{
  const int w = width();
  const int h = height();
  p.fillRect(QRect(0, 0, std::max(w, 1), std::max(h, 1)),
             gdi::solid(dp_gdBackGroundColor, palette()));
  if (!m_backImage.isNull())
    p.drawImage(rect(), m_backImage);

  m_curve = DynamicsCurve::compute(dp_GDSliderType, w, h, dp_gdThresholdPos, dp_gdThresholdMax,
                                   dp_gdRatioPos, dp_gdRatioMax, m_curve);
  if (m_curve.drawn) {
    p.setRenderHint(QPainter::Antialiasing, m_antialiased);
    p.setPen(QPen(gdi::solid(dp_gdLineColor, palette()), dp_gdLineWidth));
    p.drawLine(m_curve.p0, m_curve.p1);
    p.drawLine(m_curve.p1, m_curve.p2);
  }
}

ControlExport CLimitDGSlider::exporter()
{
  // The lambda keeps a pointer to this widget, so the exporter must not outlive it; the export
  // methods use it within one statement.
  return ControlExport([this](QPainter &p) { render(p); }, size(), tr("Dynamics curve"));
}

QString CLimitDGSlider::exportImage(const QString &path, QSize size, qreal ratio)
{
  return exporter().image(path, size, ratio);
}

QString CLimitDGSlider::exportSvg(const QString &path)
{
  return exporter().svg(path);
}

QString CLimitDGSlider::exportPdf(const QString &path)
{
  return exporter().pdf(path);
}

void CLimitDGSlider::paintEvent(QPaintEvent *)
{
  QPainter(this).drawImage(0, 0, render());
}

} // namespace Kelvo
