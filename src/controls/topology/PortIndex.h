// The hot zones of every port on the canvas's parent in a grid, so that the port under the
// mouse is found among the few zones of one cell instead of among every port of every module.
// It answers as a scan of the modules in child order, and of their LEDs in child order, would.
#pragma once

#include "controls/topology/LineGeometry.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace Kelvo {

class CDeveModule;
class XLed;

class KELVO_CONTROLS_EXPORT PortIndex
{
public:
  struct Hit
  {
    CDeveModule *module = nullptr;
    XLed *led = nullptr;
    linegeom::HotZone zone;
  };

  // Every port LED of `modules` (in child order) with a hot zone; coordinates are the
  // modules' parent's.
  void build(const QList<CDeveModule *> &modules);
  void clear()
  {
    m_placed.clear();
    m_zones.clear();
    m_cells.clear();
    m_built = false;
  }
  // Built, and no module or LED it holds has moved or changed size since (a hidden widget
  // tells of a move only when it is shown, so the geometry is compared, not waited for).
  bool isCurrent() const;
  // The first port, in scan order, whose hot zone holds `p`; none when there is none.
  Hit at(const QPoint &p) const;
  // The index is dropped (and made again when next asked) when `o` gains or loses a child.
  void watch(QObject *o) { o->installEventFilter(&m_watch); }
  void unwatch(QObject *o) { o->removeEventFilter(&m_watch); }

private:
  class Watch : public QObject
  {
  public:
    explicit Watch(PortIndex &index) : m_index(index) {}
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    PortIndex &m_index;
  };

  static constexpr int kCell = 64;
  static quint64 cellKey(int cx, int cy) { return (quint64(quint32(cx)) << 32) | quint32(cy); }

  struct Placed
  {
    QPointer<QWidget> widget;
    QRect geometry;
  };
  QList<Placed> m_placed;             // the modules and LEDs as they stood when the index was made
  QList<Hit> m_zones;                 // in scan order
  QHash<quint64, QList<int>> m_cells; // cell -> indexes into m_zones, ascending
  bool m_built = false;
  Watch m_watch{*this};
};

} // namespace Kelvo
