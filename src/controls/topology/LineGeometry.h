#pragma once

#include "controls/common/TColor.h"
#include "controls/topology/store/TopologyRecords.h"

#include <QDateTime>
#include <QLine>
#include <QRect>
#include <optional>

namespace Kelvo {

// Geometry of the topology editor without a window: on which side of its module a port LED
// sits, the port's anchor points and hot zone, the line hit test, line colours and IDs.
namespace linegeom {

enum class Side { None, Left, Top, Right, Bottom };

// The side of `led` (module coordinates) within a module of size `module`; tried left, top,
// right, bottom with a margin of 5 pixels.
KELVO_CONTROLS_EXPORT Side ledSide(const QRect &led, const QSize &module);

// Anchor of a port as the module reports it (`module` in its parent), just outside the module.
KELVO_CONTROLS_EXPORT std::optional<QPoint> moduleAnchor(const QRect &module, const QRect &led);

// Area around a port where the canvas takes a press as aimed at the port, and the anchor a
// line starts from. Half-open: left <= x < right, top <= y < bottom.
struct KELVO_CONTROLS_EXPORT HotZone
{
  int left = 0, top = 0, right = 0, bottom = 0;
  QPoint anchor;
  bool contains(const QPoint &p) const
  {
    return left <= p.x() && p.x() < right && top <= p.y() && p.y() < bottom;
  }
};
KELVO_CONTROLS_EXPORT std::optional<HotZone> hotZone(const QRect &module, const QRect &led);

// Whether (x, y) lies closer than r to the straight line through (x1, y1) and (x2, y2);
// for two equal points, closer than r to that point.
KELVO_CONTROLS_EXPORT bool isInCircle(int x, int y, int r, int x1, int y1, int x2, int y2);
// Whether (x, y) is near one of the segments' lines of `points` (never for < 2 points).
KELVO_CONTROLS_EXPORT bool lineHit(int x, int y, const LineDoter &points, int r);

// Port types of one family: |a - b| <= 1.
KELVO_CONTROLS_EXPORT bool samePortType(int a, int b);
// Line colour by port type: 10/11 lime, 20/21 yellow, else black.
KELVO_CONTROLS_EXPORT TColor colorLine_portType(unsigned char portType);

// "yyMMddHHmmsszzz": 15 digits of the local time.
KELVO_CONTROLS_EXPORT QString lineIdAt(const QDateTime &t);
inline constexpr int kLineIdLength = 15;

// The two strokes of the marker cross of radius r at (x, y).
KELVO_CONTROLS_EXPORT std::pair<QLine, QLine> crossStrokes(int x, int y, int r);

} // namespace linegeom

} // namespace Kelvo
