// The gestures of the line drawer: drawing a line from port to port with bends, moving a
// module with its line ends, deleting lines by double click.
#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"
#include "controls/topology/LineGeometry.h"
#include "controls/topology/store/TopologyLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMouseEvent>

namespace Kelvo {

void CLineDrawer::mousePressEvent(QMouseEvent *e)
{
  OnLineMouseDown(e->position().toPoint());
}
void CLineDrawer::mouseMoveEvent(QMouseEvent *e)
{
  OnLineMouseMove(e->position().toPoint());
}
void CLineDrawer::mouseReleaseEvent(QMouseEvent *e)
{
  OnLineMouseUp(e->position().toPoint());
}

// The second press of a double click: first the deletion, then the press itself.
void CLineDrawer::mouseDoubleClickEvent(QMouseEvent *e)
{
  lastMouse = e->position().toPoint();
  lineDrawDblClick();
  OnLineMouseDown(e->position().toPoint());
}

bool CLineDrawer::event(QEvent *e)
{
  if (e->type() == QEvent::ParentChange)
    watchParent();
  return QWidget::event(e);
}

bool CLineDrawer::eventFilter(QObject *watched, QEvent *event)
{
  auto *m = qobject_cast<CDeveModule *>(watched);
  if (!m)
    return QWidget::eventFilter(watched, event);
  switch (event->type()) {
  case QEvent::MouseButtonPress: {
    auto *me = static_cast<QMouseEvent *>(event);
    ondevMouseDown(m, me->position().toPoint());
    break;
  }
  case QEvent::MouseMove: {
    auto *me = static_cast<QMouseEvent *>(event);
    ondevMouseMove(m, me->position().toPoint(), me->buttons());
    break;
  }
  case QEvent::MouseButtonRelease: {
    auto *me = static_cast<QMouseEvent *>(event);
    ondevMouseUp(m, me->position().toPoint());
    break;
  }
  default: break;
  }
  return false;
}

void CLineDrawer::OnLineMouseDown(const QPoint &p)
{
  lastMouse = p;
  if (pointCount >= kMaxVertices) {
    pointCount = 5;
    return;
  }
  if (pointCount == kMaxVertices - 1)
    return; // the start and five bends are all a line can have
  if (!drawing) {
    const PtInfo hit = iterAllDeviceModule(p);
    if (hit.isHit && !hit.isJoined) {
      drawing = true;
      setCursor(Qt::PointingHandCursor);
      pointCount = 0;
      startInfo = hit;
      points[0] = hit.point;
      m_canvas.moveTo(hit.point);
      pointCount = 1;
      printPointInfo(QStringLiteral("line start"), &startInfo);
    }
  }
  if (drawing && pointCount < kMaxVertices - 1) {
    if (searchDevCaseInRect(p))
      return; // a port ends a line through its LED, not through the canvas
    points[pointCount] = p;
    m_canvas.moveTo(p);
    ++pointCount;
  }
}

void CLineDrawer::OnLineMouseMove(const QPoint &p)
{
  lastMouse = p;
  if (searchDevCaseInRect(p))
    setCursor(Qt::PointingHandCursor);
  if (!drawing) {
    Redraw();
    return;
  }
  if (pointCount > kMaxVertices - 1) {
    Redraw();
    pointCount = 5;
    return;
  }
  // Rubber band: erase the previous last segment, then draw the polyline to the mouse.
  const TColor pen = m_canvas.penColor;
  m_canvas.penColor = dp_backGroudColor;
  if (pointCount >= 1)
    m_canvas.lineTo(points[pointCount - 1]);
  m_canvas.lineTo(points[pointCount]);
  points[pointCount] = p;
  m_canvas.penColor = dp_drawLineColor;
  m_canvas.polyline(points.data(), pointCount + 1);
  m_canvas.penColor = pen;
  Paint(); // the picture is drawn anew, with the band to the mouse over the lines
}

void CLineDrawer::OnLineMouseUp(const QPoint &p)
{
  lastMouse = p;
  Paint();
}

void CLineDrawer::lineDrawDblClick()
{
  QStringList hit;
  for (const Liner &l : lines)
    if (checkLineWith_circleRadius(lastMouse.x(), lastMouse.y(), l))
      hit.push_back(l.LineID);
  for (const QString &id : hit)
    deleteLineWithID(id);
  Paint();
}

void CLineDrawer::ondevMouseDown(CDeveModule *m, const QPoint &p)
{
  dragPoint = p;
  dragging = true;
  m_dragModule = m;
  m_dragMoved = false;
}

// The module itself stays visible while it moves (hiding it would drop the mouse grab that
// keeps the drag going); its old area is blanked and its new one outlined on the canvas.
void CLineDrawer::ondevMouseMove(CDeveModule *m, const QPoint &p, Qt::MouseButtons buttons)
{
  if (drawing || !dragging || !(buttons & Qt::LeftButton))
    return;
  drawDRect(m);
  m->move(m->pos() + (p - dragPoint));
  updateDeviceModuleLine_caseMove(m, &m_canvas, true);
  drawDotRect(m, dp_drawLineColor);
  m_dragModule = m;
  m_dragMoved = true; // the outline is drawn again with every picture until the release
  Paint();
}

void CLineDrawer::ondevMouseUp(CDeveModule *m, const QPoint &p)
{
  dragging = false;
  m_dragModule = nullptr;
  m_dragMoved = false;
  dragPoint = p;
  m->show();
  updateDeviceModuleLine_caseMove(m, &m_canvas, false);
  Paint();
}

void CLineDrawer::onSmalldevClick(CDeveModule *sender)
{
  if (!sender)
    return;
  const PtInfo hit = iterAllDeviceModule(lastMouse);
  // The end port comes from the hit test; it must be a port of the pressed module.
  const bool finishes =
      drawing && hit.isHit && !hit.isJoined && hit.modID == sender->ModID &&
      hit.modID != startInfo.modID && samePortType(hit.portType, startInfo.portType) &&
      !isBoth_Main_Machine(hit, startInfo) && hit.portIndex != startInfo.portIndex;
  if (!finishes) {
    clickAt(toCanvas(sender->portPoint));
    return;
  }
  finishLine(sender, hit);
}

// Hands the press on to the canvas as a click at the port's anchor: idle, it starts a line
// there; while drawing, it moves the last mouse position onto the port.
void CLineDrawer::clickAt(const QPoint &canvasPoint)
{
  const QPointF local(canvasPoint);
  const QPointF global(mapToGlobal(canvasPoint));
  QCoreApplication::postEvent(this,
                              new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(this, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void CLineDrawer::finishLine(CDeveModule *sender, const PtInfo &hit)
{
  CDeveModule *start = searchModuleWithModID(startInfo.modID);
  if (!start) {
    // The start module went away while the line was drawn: nothing to join it to.
    qCWarning(lcTopology) << "line start module" << startInfo.modID << "is gone; line dropped";
    cancel();
    return;
  }
  const QString lineID = linegeom::lineIdAt(QDateTime::currentDateTime());
  const quint8 fromTag = quint8(start->Tag);
  const quint8 toTag = quint8(sender->Tag);

  DevModInfo &from = start->modInfos[startInfo.portIndex];
  from.isOrigin = true;
  from.toTag = toTag;
  from.fromTag = fromTag;
  start->addLineWithID(startInfo.portIndex, lineID);

  DevModInfo &to = sender->modInfos[hit.portIndex];
  to.isOrigin = false;
  sender->addLineWithID(hit.portIndex, lineID);
  to.fromTag = fromTag;
  to.toTag = toTag;

  drawing = false;
  setCursor(Qt::ArrowCursor);

  pointCount = qBound(0, pointCount, kMaxVertices - 1);
  Liner line;
  line.LineNumOfHV7 = currentLineNum;
  for (int i = 0; i < pointCount; ++i)
    line.points.push_back(points[i]);
  line.points.push_back(hit.point);
  line.LineID = lineID;
  line.Linewidth = 1;
  line.LineColor = colorLine_portType(hit.portType);
  line.fromAppID = start->appID;
  line.fModID = start->ModID;
  line.fportindex = startInfo.portIndex;
  line.toAppID = sender->appID;
  line.tModID = sender->ModID;
  line.jportindex = hit.portIndex;
  line.jportType = hit.portType;
  line.isShow = true;
  lines.push_back(line);

  deleteWithTwoPt();
  points.fill(QPoint());
  pointCount = 0;
}

void CLineDrawer::deleteWithTwoPt()
{
  if (pointCount < 1 || pointCount >= kMaxVertices)
    return;
  const TColor pen = m_canvas.penColor;
  const Qt::PenStyle style = m_canvas.penStyle;
  m_canvas.penColor = dp_backGroudColor;
  m_canvas.penStyle = Qt::SolidLine;
  m_canvas.moveTo(points[pointCount - 1]);
  m_canvas.lineTo(points[pointCount]);
  m_canvas.penStyle = style;
  m_canvas.penColor = pen;
}

void CLineDrawer::cancel()
{
  if (!drawing)
    return;
  drawing = false;
  const TColor pen = m_canvas.penColor;
  m_canvas.penColor = dp_backGroudColor;
  m_canvas.polyline(points.data(), qBound(0, pointCount, kMaxVertices - 1) + 1);
  m_canvas.penColor = pen;
  pointCount = 0;
  points.fill(QPoint());
  Paint();
}

} // namespace Kelvo
