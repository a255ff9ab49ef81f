/*
 * Draws a segmented level meter and announces its value changes. Setters store a new value and
 * request a repaint; paintEvent() then shows the image from render(), and the export functions run
 * the same painter routine, so screen and files share one drawing. The number of normal segments
 * is not set but derived from the total less the limit and clip counts.
 */
#include "controls/plotting/CMeter.h"

#include "controls/common/AccessibleNotify.h"
#include "controls/common/PixelRatio.h"
#include "controls/plotting/GdiCanvas.h"

#include <QPainter>
#include <algorithm>

namespace Kelvo {

CMeter::CMeter(QWidget *parent) : QWidget(parent)
{
  // Qt no longer clears the background with this attribute, so render() has to fill the whole
  // widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(20, 161);
  pixelratio::watch(this);
}

template <typename T> void CMeter::change(T &field, T v)
{
  if (field == v)
    return;
  field = v;
  update();
}

void CMeter::setSegmentGap(int v)
{
  change(dp_SegGap, v);
}
void CMeter::setHeadGap(int v)
{
  change(dp_HeadGap, v);
}
void CMeter::SetMax(int v)
{
  change(dp_FMax, v);
}
void CMeter::setBackGoundColor(TColor c)
{
  change(dp_BackGroundColor, c);
}
void CMeter::setUnlightColor(TColor c)
{
  change(dp_UnlightColor, c);
}
void CMeter::setClipSegColor(TColor c)
{
  change(dp_ClipSegColor, c);
}
void CMeter::setLimiSegColor(TColor c)
{
  change(dp_LimiSegColor, c);
}
void CMeter::setNormalSegColor(TColor c)
{
  change(dp_NormalSegColor, c);
}
void CMeter::setIsReverseMeter(bool on)
{
  change(dp_Reverse, on);
}

void CMeter::SetMetetvalue(int v)
{
  // A count of zero or less segments leaves nothing to light.
  const int before = dp_value;
  // The limit is the current dp_FMax, so a larger maximum must be set before the value: at the
  // default 16, a value of 20 is stored as 16. The inner max keeps the upper bound from falling
  // below zero, which std::clamp does not allow.
  change(dp_value, std::clamp(v, 0, std::max(0, dp_FMax)));
  // Compared after clamping, so a second value above the maximum is not announced again.
  if (dp_value != before)
    accessiblenotify::valueChanged(this, dp_value);
}

void CMeter::setClipSegNum(int n)
{
  if (n == dp_ClipSegNum)
    return;
  dp_ClipSegNum = n;
  m_storedNormal = getNormalNum();
  update();
}

void CMeter::setLimiSegNum(int n)
{
  if (n == dp_LimiSegNum)
    return;
  dp_LimiSegNum = n;
  m_storedNormal = getNormalNum();
  update();
}

void CMeter::SetMeterHieght(int h)
{
  m_meterHeight = h;
  update();
}

QImage CMeter::render() const
{
  // At least one pixel each way, because a painter cannot open an empty image.
  QImage img =
      pixelratio::image(QSize(std::max(width(), 1), std::max(height(), 1)), devicePixelRatio());
  QPainter p(&img);
  render(p);
  return img;
}

void CMeter::render(QPainter &p) const
{
  const int w = width();
  const int h = height();
  const QPalette &pal = palette();
  p.fillRect(QRect(0, 0, std::max(w, 1), std::max(h, 1)), gdi::solid(dp_BackGroundColor, pal));
  // Without segments there is no segment height to compute.
  if (dp_FMax <= 0)
    return;

  // A hairline: at a higher pixel ratio the segments keep a one-pixel outline, finer than the
  // doubled outline a scaled drawing would show.
  p.setPen(QPen(Qt::black, 0));
  // Integer division: the default 161 pixels and 16 segments give 10 - 3 = 7 per segment and a
  // pitch of 10, with tops at 2, 12 and so on to 152.
  const int segH = h / dp_FMax - dp_SegGap;
  const int pitch = segH + dp_SegGap;
  const auto top = [&](int k) { return dp_HeadGap + k * pitch; };

  p.setBrush(gdi::solid(dp_UnlightColor, pal));
  for (int i = 0; i < dp_FMax; ++i)
    gdi::rectangle(p, 1, top(i), w - 1, top(i) + segH);

  // Unless reversed, segment k is mirrored to count from the bottom: at the default size k = 0
  // starts at 161 - 2 - 7 = 152. The start is raised to zero because the normal count turns
  // negative when the limit and clip counts exceed the total.
  const auto lit = [&](int from, TColor colour) {
    p.setBrush(gdi::solid(colour, pal));
    for (int k = std::max(from, 0); k < dp_value; ++k) {
      if (dp_Reverse)
        gdi::rectangle(p, 1, top(k), w - 1, top(k) + segH);
      else
        gdi::rectangle(p, 1, h - top(k) - segH, w - 1, h - top(k));
    }
  };
  // Later passes paint over the earlier ones, so the upper segments end in their own colour.
  const int normal = getNormalNum();
  // With the defaults and a value of 16, this pass paints segments 0-15, the next repaints 11-15
  // and the last 13-15.
  lit(0, dp_NormalSegColor);
  if (normal <= dp_value)
    lit(normal, dp_LimiSegColor);
  if (normal + dp_LimiSegNum <= dp_value)
    lit(normal + dp_LimiSegNum, dp_ClipSegColor);
}

ControlExport CMeter::exporter() const
{
  // The drawing function captures this, so the returned object must not outlive the meter; the
  // export functions use it up at once.
  return ControlExport([this](QPainter &p) { render(p); }, size(), tr("Level meter"));
}

QString CMeter::exportImage(const QString &path, QSize size, qreal ratio) const
{
  return exporter().image(path, size, ratio);
}

QString CMeter::exportSvg(const QString &path) const
{
  return exporter().svg(path);
}

QString CMeter::exportPdf(const QString &path) const
{
  return exporter().pdf(path);
}

QSize CMeter::minimumSizeHint() const
{
  // The defaults give 2 + 16 * 5 = 82 pixels, at which render() makes segments 2 high.
  return QSize(5, dp_HeadGap + std::max(dp_FMax, 0) * (dp_SegGap + 2));
}

void CMeter::paintEvent(QPaintEvent *)
{
  QPainter(this).drawImage(0, 0, render());
}

} // namespace Kelvo
