/*
 * Files the hot zone of each port LED under every grid cell it touches, so a lookup tests only the
 * zones of the cell holding the point. build() also records where the modules and LEDs stood, and
 * isCurrent() compares that with the present. at() makes no such check, so it is to be asked only
 * after isCurrent() or a fresh build().
 */
#include "controls/topology/PortIndex.h"

#include "controls/common/XShapeLed.h"
#include "controls/topology/DevePanel.h"

#include <QEvent>

#include <cmath>

namespace Kelvo {

namespace {

// Rounds down for negative coordinates too: -1 falls in cell -1, where integer division would put
// it in cell 0.
int cellOf(int v, int cell)
{
  return int(std::floor(double(v) / cell));
}

} // namespace

bool PortIndex::Watch::eventFilter(QObject *watched, QEvent *event)
{
  switch (event->type()) {
  case QEvent::ChildAdded:
  case QEvent::ChildRemoved: m_index.clear(); break;
  default: break;
  }
  return QObject::eventFilter(watched, event);
}

void PortIndex::build(const QList<CDeveModule *> &modules)
{
  clear();
  for (CDeveModule *m : modules) {
    watch(m);
    m_placed.append({m, m->geometry()});
    for (XLed *led : m->portLeds()) {
      // Recorded before the size test, so that an LED too small to have a zone still makes the
      // index stale once it grows.
      m_placed.append({led, led->geometry()});
      if (led->width() <= 1 || led->height() <= 1)
        continue;
      const auto zone = linegeom::hotZone(m->geometry(), led->geometry());
      if (!zone || zone->right <= zone->left || zone->bottom <= zone->top)
        continue;
      const int index = int(m_zones.size());
      m_zones.append(Hit{m, led, *zone});
      // Right and bottom count as exclusive here: a zone from 60 to 128 fills columns 0 and 1, not
      // 2.
      for (int cx = cellOf(zone->left, kCell); cx <= cellOf(zone->right - 1, kCell); ++cx)
        for (int cy = cellOf(zone->top, kCell); cy <= cellOf(zone->bottom - 1, kCell); ++cy)
          m_cells[cellKey(cx, cy)].append(index);
    }
  }
  m_built = true;
}

bool PortIndex::isCurrent() const
{
  if (!m_built)
    return false;
  for (const Placed &p : m_placed)
    if (!p.widget || p.widget->geometry() != p.geometry)
      return false;
  return true;
}

PortIndex::Hit PortIndex::at(const QPoint &p) const
{
  const auto it = m_cells.constFind(cellKey(cellOf(p.x(), kCell), cellOf(p.y(), kCell)));
  if (it == m_cells.cend())
    return {};
  for (int index : *it) // ascending: the first in scan order wins
    if (m_zones[index].zone.contains(p))
      return m_zones[index];
  return {};
}

} // namespace Kelvo
