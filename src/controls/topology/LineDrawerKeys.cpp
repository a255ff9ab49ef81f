// The line drawer by keyboard: pick a line with the arrows, remove it with Delete.
#include "controls/common/AccessibleNotify.h"
#include "controls/common/FocusFrame.h"
#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"
#include "controls/topology/ModuleName.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>

namespace Kelvo {

// Both ends are resolved afresh at each call, so the text follows a module's current display name
// and port label. When a line names a module that cannot be found, the numeric IDs take their
// place.
QString CLineDrawer::lineName(const Liner &line) const
{
  // Each end as the screen shows it: the module and the label of its port.
  const auto end = [this](int modID, int port) {
    const CDeveModule *m = searchModuleWithModID(modID);
    if (!m)
      return tr("module %1 port %2").arg(modID).arg(port);
    return tr("%1: %2").arg(moduleDisplayName(m), m->portName(port));
  };
  // Both ends go into one arg() call, so a "%2" inside a module's name or port label is left as
  // text and not replaced.
  return tr("Line from %1 to %2")
      .arg(end(line.fModID, line.fportindex), end(line.tModID, line.jportindex));
}

void CLineDrawer::pickLine(int step)
{
  if (lines.isEmpty()) {
    m_keyLine.clear();
    return;
  }
  // The pick is kept as a line ID, not an index, so it stays on its line when others are removed.
  // If that line itself is gone, the search leaves -1 and the pick starts over at the first or
  // last line.
  qsizetype at = -1;
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (lines[i].LineID == m_keyLine)
      at = i;
  if (at < 0)
    at = step > 0 ? 0 : lines.size() - 1;
  else
    at = (at + step + lines.size()) % lines.size();
  m_keyLine = lines[at].LineID;
  // The picked line is the canvas's focused part for a screen reader.
  accessiblenotify::descriptionChanged(this);
  update();
}

void CLineDrawer::keyPressEvent(QKeyEvent *e)
{
  switch (e->key()) {
  case Qt::Key_Down:
  case Qt::Key_Right: pickLine(1); return;
  case Qt::Key_Up:
  case Qt::Key_Left: pickLine(-1); return;
  case Qt::Key_Delete:
  case Qt::Key_Backspace:
    if (!m_keyLine.isEmpty() && idOfLine(m_keyLine)) {
      // The ID is copied first because the member is cleared before the deletion; passing the
      // member would hand on an empty ID.
      const QString id = m_keyLine;
      m_keyLine.clear();
      deleteLineWithID(id);
      Paint();
      accessiblenotify::childrenChanged(this);
    }
    return;
  case Qt::Key_Escape: cancel(); return;
  default: QWidget::keyPressEvent(e);
  }
}

void CLineDrawer::focusInEvent(QFocusEvent *e)
{
  QWidget::focusInEvent(e);
  update();
}

void CLineDrawer::focusOutEvent(QFocusEvent *e)
{
  QWidget::focusOutEvent(e);
  update();
}

// Must run inside the widget's paint event, since it opens a QPainter on the widget itself.
void CLineDrawer::paintKeyboardMarks()
{
  if (!hasFocus())
    return;
  QPainter p(this);
  focusframe::paint(p, this, 1);
  for (const Liner &l : lines)
    if (l.LineID == m_keyLine && !l.points.isEmpty()) {
      QPolygon poly;
      for (const QPoint &pt : l.points)
        poly << pt;
      p.setPen(QPen(palette().color(QPalette::Highlight), 3, Qt::DashLine));
      p.drawPolyline(poly);
    }
}

} // namespace Kelvo
