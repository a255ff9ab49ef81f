/*
 * Works out where a port's LED meets the edge of its module, whether a point is near a drawn line,
 * and how lines are coloured, named and marked. ledSide() is the base of the port geometry:
 * moduleAnchor() and hotZone() both switch on its result, so they agree on the side and both give
 * nullopt for an LED away from the edges. lineHit() runs isInCircle() over each pair of
 * neighbouring points. The functions keep no state, so they can be called in any order.
 */
#include "controls/topology/LineGeometry.h"

#include <cmath>
#include <cstdlib>

namespace Kelvo {

namespace linegeom {

namespace {
// The right-hand column of the 20-port module stands 5 pixels in from the edge of a module at
// its default width (103 + 12 of 120); a narrower margin would leave those ports unjoinable.
constexpr int kSideMargin = 5;
} // namespace

// The order of the tests settles corners: an LED at (3, 3) counts as Left, not Top.
Side ledSide(const QRect &led, const QSize &module)
{
  if (led.left() <= kSideMargin)
    return Side::Left;
  if (led.top() <= kSideMargin)
    return Side::Top;
  // The comparison has to include equality: for the LED at 103 with width 12 in a module 120 wide,
  // the limit is 120 - 12 - 5 = 103.
  if (led.left() >= module.width() - led.width() - kSideMargin)
    return Side::Right;
  if (led.top() >= module.height() - led.height() - kSideMargin)
    return Side::Bottom;
  return Side::None;
}

// Example: module at (100, 50), LED at (2, 20) sized 12 x 12. The side is Left, so the anchor is
// (100 - 2, 50 + 20 + 6 + 1) = (98, 77).
std::optional<QPoint> moduleAnchor(const QRect &m, const QRect &l)
{
  switch (ledSide(l, m.size())) {
  case Side::Left: return QPoint(m.left() - 2, m.top() + l.top() + l.height() / 2 + 1);
  case Side::Top: return QPoint(m.left() + l.left() + l.width() / 2 + 1, m.top() - 2);
  case Side::Right: return QPoint(m.left() + m.width(), m.top() + l.top() + l.height() / 2);
  case Side::Bottom: return QPoint(m.left() + l.left() + l.width() / 2 + 1, m.top() + m.height());
  case Side::None: break;
  }
  return std::nullopt;
}

// The zone is a strip outside the module, as deep as the LED. For a module at (100, 50) with a 12
// x 12 LED at (2, 20) it takes x from 90 to 101 and y from 71 to 80, reaching 2 pixels into the
// module. Its anchor (100, 76) lies on the edge and differs from moduleAnchor().
std::optional<HotZone> hotZone(const QRect &m, const QRect &l)
{
  const int mL = m.left(), mT = m.top(), mW = m.width(), mH = m.height();
  const int lL = l.left(), lT = l.top(), lW = l.width(), lH = l.height();
  switch (ledSide(l, m.size())) {
  case Side::Left:
    return HotZone{mL - lW + 2, mT + lT + 1, mL + 2, mT + lT + lH - 1, {mL, mT + lT + lH / 2}};
  case Side::Top:
    return HotZone{mL + lL + 1, mT - lH + 2, mL + lL + lW - 1, mT + 2, {mL + lL + lW / 2, mT}};
  case Side::Right:
    return HotZone{
        mL + mW - 2, mT + lT + 1, mL + mW + lW - 2, mT + lT + lH - 1, {mL + mW, mT + lT + lH / 2}};
  case Side::Bottom:
    return HotZone{
        mL + lL + 1, mT + mH, mL + lL + lW - 1, mT + mH + lH - 2, {mL + lL + lW / 2, mT + mH}};
  case Side::None: break;
  }
  return std::nullopt;
}

bool isInCircle(int x, int y, int r, int x1, int y1, int x2, int y2)
{
  // Equal points must be handled first: the general formula would divide by a length of zero.
  if (x1 == x2 && y1 == y2) {
    // A segment without direction: the distance to its point.
    const double dx = x - x1, dy = y - y1;
    return std::trunc(std::sqrt(dx * dx + dy * dy)) < r;
  }
  // Distance from the line ax + by + c = 0 through both points. For (0, 0), (10, 0) and the point
  // (5, 3): a = 0, b = 10, c = 0, so |30| / 10 = 3, a hit for r = 5 but not for r = 3.
  const double a = double(y1 - y2), b = double(x2 - x1);
  const double c = double(x1) * y2 - double(x2) * y1;
  const double d = std::trunc(std::fabs(a * x + b * y + c) / std::sqrt(a * a + b * b));
  return d < r;
}

bool lineHit(int x, int y, const LineDoter &pts, int r)
{
  for (qsizetype i = 1; i < pts.size(); ++i)
    if (isInCircle(x, y, r, pts[i].x(), pts[i].y(), pts[i - 1].x(), pts[i - 1].y()))
      return true;
  return false;
}

bool samePortType(int a, int b)
{
  return std::abs(a - b) <= 1;
}

TColor colorLine_portType(unsigned char t)
{
  switch (t) {
  case 10:
  case 11: return tcolor::clLime;
  case 20:
  case 21: return tcolor::clYellow;
  default: return tcolor::clBlack;
  }
}

QString lineIdAt(const QDateTime &t)
{
  // Each part has a fixed width, 6 x 2 + 3 = 15 digits, as kLineIdLength says. Digits alone also
  // keep the ID clear of "-" and "@", which separate fields and entries in the module info texts.
  return t.toString(QStringLiteral("yyMMddHHmmsszzz"));
}

std::pair<QLine, QLine> crossStrokes(int x, int y, int r)
{
  // Half the stroke's height, rounded down: r = 10 gives 8, so the strokes run from (x + 5, y + 8)
  // to (x - 5, y - 8) and mirrored, with ends about r from the centre.
  const int h = int(std::sqrt(3.0) * r * 0.5);
  return {QLine(x + r / 2, y + h, x - r / 2, y - h), QLine(x - r / 2, y + h, x + r / 2, y - h)};
}

} // namespace linegeom

} // namespace Kelvo
