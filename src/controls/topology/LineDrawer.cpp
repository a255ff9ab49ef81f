/*
 * Paints the topology's connection lines into an off-screen picture, finds ports and lines under a
 * point, and keeps lines and module ports in step when a module moves or a line goes. Paint() and
 * Redraw() render the picture and ask for a repaint; paintEvent() copies it and renders first only
 * when the picture no longer fits the widget. render() either takes the whole list through a kept
 * layer or, while a module is dragged, goes through renderDrag(); both routes end in
 * renderOverlay(). Line points are in canvas coordinates and module geometry in the parent's, so
 * values crossing over go through toCanvas() or toParent().
 */
#include "controls/topology/LineDrawer.h"

#include "controls/common/XShapeLed.h"
#include "controls/topology/DevePanel.h"
#include "controls/topology/LineGeometry.h"
#include "controls/topology/store/TopologyLog.h"

#include "controls/common/PixelRatio.h"

#include <QPainter>
#include <QSet>

namespace Kelvo {

QPoint CLineDrawer::markerPos;

CLineDrawer::CLineDrawer(QWidget *parent) : QWidget(parent)
{
  setMouseTracking(true); // the rubber band and the marker follow the mouse without a button
  // A click takes the focus, so that Escape reaches the line the mouse is drawing.
  setFocusPolicy(Qt::StrongFocus);
  pixelratio::watch(this);
  // The area is set before the first clear, because clearPaintPage() fills m_paintRect and nothing
  // else.
  m_paintRect = rect();
  m_canvas.resize(size(), dp_backGroudColor);
  clearPaintPage(dp_backGroudColor);
  m_canvas.penColor = dp_drawLineColor;
  m_canvas.brushColor = dp_backGroudColor;
  watchParent();
}

CLineDrawer::~CLineDrawer() = default;

// The brush takes the colour too, since hidden and blanked lines are painted with it. It is also
// part of the layer key, so Paint() draws the lines anew instead of taking the layer kept in the
// old colour.
void CLineDrawer::setBackGroundColor(TColor c)
{
  dp_backGroudColor = c;
  m_canvas.brushColor = c;
  clearPaintPage(c);
  Paint();
}

void CLineDrawer::setAntialiased(bool on)
{
  if (on == m_canvas.antialiased)
    return;
  m_canvas.antialiased = on;
  clearPaintPage(dp_backGroudColor);
  Paint();
}

void CLineDrawer::setisControl4(bool all)
{
  dp_isCcenter = all;
  Paint();
}

// With the canvas at (10, 20) in its parent, the parent point (50, 60) is (40, 40) here;
// toParent() adds the offset back.
QPoint CLineDrawer::toCanvas(const QPoint &parentPoint) const
{
  return parentPoint - pos();
}
QPoint CLineDrawer::toParent(const QPoint &canvasPoint) const
{
  return canvasPoint + pos();
}

QRect CLineDrawer::moduleRect(const CDeveModule *m) const
{
  return m->geometry().translated(-pos());
}

// --- drawing

void CLineDrawer::Paint()
{
  Redraw();
}

void CLineDrawer::Redraw()
{
  render();
  update();
}

// The picture is drawn whole every time: the lines onto a cleared image, then what moves
// with the mouse over them. Nothing of an earlier picture stays, so smoothed edges never
// pile up. The lines layer is kept and taken again as long as the lines and everything that
// decides how they look are unchanged: a mouse move then costs a copy, not a drawing of
// every line. `lines` is a shared list; any change to it detaches it from the kept copy.
void CLineDrawer::render()
{
  m_paintRect = rect();
  m_canvas.resize(size(), m_canvas.brushColor, devicePixelRatio());
  if (renderDrag()) {
    renderOverlay();
    return;
  }
  // The line drawing colour and the mouse position are not in the key, because they affect only
  // the overlay drawn afterwards. Anything new that changes how drawLine() paints must be added
  // here, or an outdated layer would be shown.
  const LayerKey key{lines.constData(),
                     lines.size(),
                     dp_isCcenter,
                     currentLineNum,
                     m_canvas.brushColor,
                     m_canvas.antialiased,
                     m_canvas.image().size(),
                     m_canvas.image().devicePixelRatio()};
  if (key == m_layerKey && !m_layer.isNull()) {
    m_canvas.image() = m_layer;
  } else {
    m_layerLines = LineList(); // so that drawing the lines (which sets isShow) copies nothing
    m_canvas.image().fill(tcolor::toQColor(m_canvas.brushColor));
    {
      const PenCanvas::Batch batch(m_canvas);
      if (dp_isCcenter)
        rollBack(&m_canvas);
      else
        rollBack(&m_canvas, currentLineNum);
    }
    m_layer = m_canvas.image();
    m_layerLines = lines; // shares the list, so the key's data pointer stays valid
    m_layerKey = key;
    // The pointer is read again because rollBack() walks the list as non-const, which detaches it
    // if some other copy still shares it; the pointer read before drawing could then be out of
    // date.
    m_layerKey.lines = lines.constData();
  }
  renderOverlay();
}

// Draws one line as rollBack does: shown by letter unless every line is shown.
void CLineDrawer::drawByLetter(Liner &line)
{
  // isShow is set only when lines are chosen by letter; drawLine() ignores it when all are shown.
  // With currentLineNum 2, a line whose LineNumOfHV7 is 2 keeps its colour and one with 3 is
  // painted in the brush colour.
  if (!dp_isCcenter)
    line.isShow = line.LineNumOfHV7 == currentLineNum;
  drawLine(line, &m_canvas);
}

// While a module is dragged only its own lines change: the others are drawn once into a
// layer of their own, and each picture takes that layer and draws the module's lines over
// it. The release draws everything again in list order.
bool CLineDrawer::renderDrag()
{
  // Dropping the layer here makes the next drag start with a fresh one, even for the same module.
  // m_dragModule is a QPointer, so a module destroyed during its drag also ends this route.
  if (!dragging || !m_dragMoved || !m_dragModule) {
    m_dragLayer = QImage();
    return false;
  }
  // The module stands in for the list's data pointer, because moving it rewrites the end points of
  // its own lines and must not discard the layer. A change to some other line during the drag
  // therefore shows only if it alters the count or another part of the key.
  const LayerKey key{m_dragModule.data(),
                     lines.size(),
                     dp_isCcenter,
                     currentLineNum,
                     m_canvas.brushColor,
                     m_canvas.antialiased,
                     m_canvas.image().size(),
                     m_canvas.image().devicePixelRatio()};
  if (key != m_dragKey || m_dragLayer.isNull()) {
    // The module's lines: those its joined ports hold, and those that name it as an end.
    QSet<QString> ids;
    for (const DevModInfo &r : m_dragModule->modInfos)
      if (r.joined)
        ids.insert(r.lineID.trimmed());
    const int modID = m_dragModule->ModID;
    m_dragLines.clear();
    const LineList &all = std::as_const(lines);
    for (qsizetype i = 0; i < all.size(); ++i)
      if (all[i].fModID == modID || all[i].tModID == modID || ids.contains(all[i].LineID))
        m_dragLines.append(i);
    m_canvas.image().fill(tcolor::toQColor(m_canvas.brushColor));
    {
      const PenCanvas::Batch batch(m_canvas);
      // m_dragLines was filled in rising order, so one cursor is enough to step over its entries.
      // With five lines and m_dragLines holding 1 and 3, the loop draws 0, 2 and 4.
      qsizetype next = 0;
      for (qsizetype i = 0; i < lines.size(); ++i) {
        if (next < m_dragLines.size() && m_dragLines[next] == i) {
          ++next;
          continue;
        }
        drawByLetter(lines[i]);
      }
    }
    m_dragLayer = m_canvas.image();
    m_dragKey = key;
  } else {
    m_canvas.image() = m_dragLayer;
  }
  const PenCanvas::Batch batch(m_canvas);
  // The kept indexes stay in range because a change in the list's length changes the key, which
  // collects them again.
  for (qsizetype i : std::as_const(m_dragLines))
    drawByLetter(lines[i]);
  return true;
}

void CLineDrawer::renderOverlay()
{
  if (drawing && pointCount >= 1) {
    // The line being drawn, to the mouse.
    const TColor pen = m_canvas.penColor;
    m_canvas.penColor = dp_drawLineColor;
    // The entry at points[pointCount] is the loose end, so one point more than pointCount is
    // drawn: 2 gives 3 points. The bound keeps the read inside the array, as a pointCount of 7
    // gives 6 + 1 = 7 points.
    m_canvas.polyline(points.data(), qBound(0, pointCount, kMaxVertices - 1) + 1);
    m_canvas.penColor = pen;
  }
  if (dragging && m_dragMoved && m_dragModule)
    drawDotRect(m_dragModule, dp_drawLineColor);
  markerPos = lastMouse;
  drawWitch_circleRadius(markerPos.x(), markerPos.y(), &m_canvas);
}

void CLineDrawer::paintEvent(QPaintEvent *)
{
  // Catches a resize or a changed pixel ratio that no Redraw() has followed yet.
  if (!m_canvas.fits(size(), devicePixelRatio()))
    render();
  // The source rectangle is in the picture's own (device) pixels.
  const qreal ratio = m_canvas.image().devicePixelRatio();
  // At a ratio of 2, an area of 300 by 200 reads 600 by 400 picture pixels and still covers 300 by
  // 200 on the widget.
  const QRectF source(QPointF(m_paintRect.topLeft()) * ratio, QSizeF(m_paintRect.size()) * ratio);
  // The temporary painter ends with this statement; Qt allows one active painter per widget, so a
  // later one can only begin after that.
  QPainter(this).drawImage(QPointF(m_paintRect.topLeft()), m_canvas.image(), source);
  paintKeyboardMarks();
}

void CLineDrawer::clearPaintPage(TColor c)
{
  m_canvas.fillRect(m_paintRect, c);
}

// Leaves isShow as it is. The lines all appear only while dp_isCcenter is set, which render()
// checks before it picks this overload.
void CLineDrawer::rollBack(PenCanvas *c)
{
  for (Liner &l : lines)
    drawLine(l, c);
}

void CLineDrawer::rollBack(PenCanvas *c, int num)
{
  for (Liner &l : lines) {
    l.isShow = l.LineNumOfHV7 == num;
    drawLine(l, c);
  }
}

// A hidden line is not skipped but painted in the brush colour, so the order of the list matters
// where lines cross. Fewer than two points paint nothing. The caller's pen colour, width and style
// are put back at the end.
void CLineDrawer::drawLine(Liner &line, PenCanvas *c)
{
  if (!c)
    return;
  const TColor penColor = c->penColor;
  const int penWidth = c->penWidth;
  const Qt::PenStyle penStyle = c->penStyle;
  c->penColor = dp_isCcenter || line.isShow ? line.LineColor : c->brushColor;
  c->penStyle = Qt::SolidLine;
  c->penWidth = line.Linewidth;
  const LineDoter &p = line.points;
  const qsizetype n = p.size();
  if (n >= 2) {
    const TColor shown = c->penColor;
    c->moveTo(p[0]);
    if (line.isDotPre) {
      // Blank the first segment, then draw it dotted.
      c->penWidth = 1;
      c->penColor = c->brushColor;
      c->lineTo(p[1]);
      // The blanking stroke left the pen at p[1], so it returns to the start to draw the same
      // segment again.
      c->moveTo(p[0]);
      c->penStyle = Qt::DotLine;
      c->penColor = shown; // a hidden line stays hidden when dotted
      c->lineTo(p[1]);
      c->penStyle = Qt::SolidLine;
      c->penColor = shown;
    } else {
      c->lineTo(p[1]);
    }
    if (n >= 3) {
      // Draws the segments between the first and the last, which are handled apart because they
      // can be dotted. With 5 points the loop reaches p[2] and p[3] and the tail goes to p[4];
      // with 3 points the loop does nothing.
      for (qsizetype i = 2; i <= n - 2; ++i)
        c->lineTo(p[i]);
      if (line.isDotTail) {
        c->penColor = c->brushColor;
        c->lineTo(p[n - 1]);
        c->penStyle = Qt::DotLine;
        c->penColor = shown;
        // Only the dotted tail steps back after its blanking stroke; the lineTo() below then draws
        // the last segment in either style.
        c->moveTo(p[n - 2]);
      }
      c->lineTo(p[n - 1]);
    }
  }
  c->penWidth = penWidth;
  c->penColor = penColor;
  c->penStyle = penStyle;
}

// The marker is a ring with a cross over the lines; a hidden marker draws nothing, so the
// lines under the mouse stay whole.
void CLineDrawer::drawWitch_circleRadius(int x, int y, PenCanvas *c)
{
  if (!showMarker)
    return;
  const TColor penColor = c->penColor;
  const int penWidth = c->penWidth;
  const Qt::PenStyle penStyle = c->penStyle;
  const int r = hitRadius;
  c->penWidth = 1;
  c->penStyle = Qt::SolidLine;
  c->penColor = tcolor::clRed;
  // The ring uses hitRadius, the same reach as checkLineWith_circleRadius(), so it shows how far
  // that test extends. At (50, 50) with radius 10 its box starts at (40, 40) and is 20 wide and
  // high.
  c->ring(QRect(x - r, y - r, 2 * r, 2 * r));
  drawPork(c, x, y, r, c->penColor);
  c->penColor = penColor;
  c->penWidth = penWidth;
  c->penStyle = penStyle;
}

void CLineDrawer::drawPork(PenCanvas *c, int x, int y, int r, TColor colour)
{
  const TColor penColor = c->penColor;
  const int penWidth = c->penWidth;
  c->penColor = colour;
  c->penWidth = 1;
  const auto [a, b] = linegeom::crossStrokes(x, y, r);
  c->moveTo(a.p1());
  c->lineTo(a.p2());
  c->moveTo(b.p1());
  c->lineTo(b.p2());
  c->penWidth = penWidth;
  c->penColor = penColor;
}

void CLineDrawer::drawDotRect(CDeveModule *m, TColor colour)
{
  if (!m)
    return;
  const TColor penColor = m_canvas.penColor;
  const Qt::PenStyle penStyle = m_canvas.penStyle;
  m_canvas.penColor = colour;
  m_canvas.penStyle = Qt::DotLine;
  m_canvas.rectangle(moduleRect(m));
  m_canvas.penColor = penColor;
  m_canvas.penStyle = penStyle;
}

void CLineDrawer::drawDRect(CDeveModule *m)
{
  if (m)
    m_canvas.fillRect(moduleRect(m), m_canvas.brushColor);
}

// Strokes made with this pen blank what they cross. The former colour is not saved here, so a
// caller that needs it must keep it.
void CLineDrawer::setPenCavsColor(PenCanvas *c)
{
  c->penColor = dp_backGroudColor;
}
void CLineDrawer::moveToCavas(const QPoint &p, PenCanvas *c)
{
  c->moveTo(p);
}
void CLineDrawer::lineToCavas(const QPoint &p, PenCanvas *c)
{
  c->lineTo(p);
}

// --- modules and hit tests

void CLineDrawer::AddDevModule(CDeveModule *m)
{
  if (!m)
    return;
  m->layoutSmallLedDev();
  // Registering the same module twice does no harm: Qt keeps a single entry for a repeated event
  // filter, and Qt::UniqueConnection refuses a second connection.
  m->installEventFilter(this);
  m_ports.clear();
  connect(m, &CDeveModule::onsmallDevClick, this, &CLineDrawer::onSmalldevClick,
          Qt::UniqueConnection);
}

// Looks at direct children of the parent only, and gives an empty list for a canvas without a
// parent. Raising a module moves it to the end of Qt's child list and so changes its place here.
QList<CDeveModule *> CLineDrawer::deviceModules() const
{
  QList<CDeveModule *> out;
  if (!parent())
    return out;
  for (QObject *o : parent()->children())
    if (auto *m = qobject_cast<CDeveModule *>(o))
      out.push_back(m);
  return out;
}

// If two modules carry the same ModID, the first in child order is returned.
CDeveModule *CLineDrawer::searchModuleWithModID(int id) const
{
  for (CDeveModule *m : deviceModules())
    if (m->ModID == id)
      return m;
  return nullptr;
}

// Through the index of hot zones, made again after any module or port LED on the parent
// came, went, moved or changed size.
PtInfo CLineDrawer::iterAllDeviceModule(const QPoint &p) const
{
  // m_ports is mutable so that this const lookup can rebuild it when needed; while it is current,
  // no module list has to be gathered.
  if (!m_ports.isCurrent())
    m_ports.build(deviceModules());
  const PortIndex::Hit hit = m_ports.at(toParent(p));
  if (!hit.module)
    return {};
  PtInfo info;
  const int tag = CDeveModule::ledTag(hit.led);
  info.portIndex = quint8(tag);
  info.portType = quint8(hit.module->PortType_withSmallDevIndex(tag));
  info.modType = quint8(hit.module->mdevType());
  info.isHit = true;
  info.point = toCanvas(hit.zone.anchor);
  info.appID = hit.module->appID;
  info.modID = hit.module->ModID;
  info.isJoined = hit.module->isPortHasJoined(info.portIndex);
  return info;
}

// m_watchedParent is a QPointer, so a parent already destroyed reads as null and is not unwatched.
// The index is cleared because its entries belong to the former parent's modules.
void CLineDrawer::watchParent()
{
  if (parent() == m_watchedParent)
    return;
  if (m_watchedParent)
    m_ports.unwatch(m_watchedParent);
  m_watchedParent = parent();
  if (m_watchedParent)
    m_ports.watch(m_watchedParent);
  m_ports.clear();
}

// Tests a single module without the index and returns the first port whose zone holds the point.
// Unlike iterAllDeviceModule() it does not fill in modID, appID or isJoined, so its result does
// not suit isBoth_Main_Machine(), which reads appID.
PtInfo CLineDrawer::searchModev_for_LedDev(const CDeveModule *m, const QPoint &p) const
{
  if (!m)
    return {};
  const QPoint inParent = toParent(p);
  for (XLed *led : m->portLeds()) {
    if (led->width() <= 1 || led->height() <= 1)
      continue;
    const auto zone = linegeom::hotZone(m->geometry(), led->geometry());
    if (!zone || !zone->contains(inParent))
      continue;
    PtInfo info;
    const int tag = CDeveModule::ledTag(led);
    info.portIndex = quint8(tag);
    info.portType = quint8(m->PortType_withSmallDevIndex(tag));
    info.modType = quint8(m->mdevType());
    info.isHit = true;
    info.point = toCanvas(zone->anchor);
    return info;
  }
  return {};
}

// Walking the list as non-const detaches it from the kept layer's copy, so a change made through
// the returned pointer gets the lines redrawn. Use the pointer at once: adding or removing lines
// can invalidate it, and after a render the list is shared with the layer again.
Liner *CLineDrawer::idOfLine(const QString &id)
{
  for (Liner &l : lines)
    if (l.LineID == id)
      return &l;
  return nullptr;
}

bool CLineDrawer::checkLineWith_circleRadius(int x, int y, const Liner &line) const
{
  return linegeom::lineHit(x, y, line.points, hitRadius);
}

bool CLineDrawer::isInCircle(int x, int y, const QPoint &p1, const QPoint &p2) const
{
  return linegeom::isInCircle(x, y, hitRadius, p1.x(), p1.y(), p2.x(), p2.y());
}

bool CLineDrawer::isInCircle(int x, int y, int r, int x1, int y1, int x2, int y2)
{
  return linegeom::isInCircle(x, y, r, x1, y1, x2, y2);
}

bool CLineDrawer::samePortType(int a, int b)
{
  return linegeom::samePortType(a, b);
}

// Both ends must qualify. Two ports of type 21 on modules with appID 5 and 16 give true; with
// appID 5 and 8 the result is false.
bool CLineDrawer::isBoth_Main_Machine(const PtInfo &a, const PtInfo &b)
{
  const auto mainMachine = [](const PtInfo &i) {
    return i.portType == 21 && ((i.appID >= 5 && i.appID <= 7) || i.appID == 16);
  };
  return mainMachine(a) && mainMachine(b);
}

TColor CLineDrawer::colorLine_portType(unsigned char t)
{
  return linegeom::colorLine_portType(t);
}

// --- lines

void CLineDrawer::updateDeviceModuleLine_caseMove(CDeveModule *m, PenCanvas *c, bool dotted)
{
  if (!m || !c)
    return;
  // For each joined port, finds its line, blanks the end segment at that port, moves the end point
  // to the port's present anchor and draws the line again. Ports with an ID of the wrong length or
  // no matching line are passed over.
  for (int i = 0; i < m->portNum() && i < kModPortCount; ++i) {
    const DevModInfo &r = m->modInfos[i];
    const QString id = r.lineID.trimmed();
    if (!r.joined || id.size() != linegeom::kLineIdLength)
      continue;
    const QPoint anchor = toCanvas(m->getModevDevPort(i));
    Liner *line = idOfLine(id);
    if (!line || line->points.size() < 2)
      continue;
    const TColor penColor = c->penColor;
    const Qt::PenStyle penStyle = c->penStyle;
    c->penStyle = Qt::SolidLine;
    c->penColor = dp_backGroudColor;
    LineDoter &p = line->points;
    const qsizetype n = p.size();
    if (r.isOrigin) {
      // The old segment is blanked before its end point changes, since its position is lost
      // afterwards. The bends stay: when the origin port of 12:40-80:40-80:95 moves to 12:50, the
      // line becomes 12:50-80:40-80:95.
      c->moveTo(p[0]);
      c->lineTo(p[1]);
      line->isDotPre = dotted;
      p[0] = anchor;
    } else {
      c->moveTo(p[n - 2]);
      c->lineTo(p[n - 1]);
      line->isDotTail = dotted;
      p[n - 1] = anchor;
    }
    c->penColor = penColor;
    c->penStyle = penStyle;
    drawLine(*line, c);
  }
}

void CLineDrawer::deleteLineWithID(const QString &id)
{
  const QString key = id.trimmed();
  if (key.size() != linegeom::kLineIdLength)
    return;
  Liner *line = idOfLine(key);
  if (!line)
    return;
  // Both modules are released first, because their IDs are read from the line and deleteLine()
  // removes it from the list.
  deleteLineID_inModule(line->fModID, key);
  deleteLineID_inModule(line->tModID, key);
  deleteLine(line, &m_canvas);
  update();
}

void CLineDrawer::deleteLine(Liner *line, PenCanvas *c)
{
  if (!line)
    return;
  // Giving the line the background colour turns the ordinary drawing routine into an eraser. The
  // record may be altered freely, as it leaves the list right after.
  line->LineColor = dp_backGroudColor;
  line->Linewidth = 1;
  drawLine(*line, c);
  const QString id = line->LineID; // the list below frees the line
  deleteLine_fromList(&lines, id);
}

void CLineDrawer::deleteLineID_inModule(int modID, const QString &id)
{
  CDeveModule *m = searchModuleWithModID(modID);
  if (m && id.trimmed().size() == linegeom::kLineIdLength)
    m->deleteLine(id.trimmed());
}

// Removes the first match and returns how many lines remain, or -1 for a null list. The result
// does not tell whether the ID was found: with three lines, a known ID gives 2 and an unknown one
// 3.
int CLineDrawer::deleteLine_fromList(LineList *list, const QString &id)
{
  if (!list)
    return -1;
  for (qsizetype i = 0; i < list->size(); ++i)
    if ((*list)[i].LineID == id) {
      list->removeAt(i);
      break;
    }
  return int(list->size());
}

// --- module rows

DevsmodInfo CLineDrawer::moduleRow(const CDeveModule *m)
{
  DevsmodInfo row;
  if (!m)
    return row;
  row.ModID = m->ModID;
  row.modLx = m->x();
  row.modLy = m->y();
  row.modWidth = m->width();
  row.modHeight = m->height();
  row.appID = m->appID;
  row.deviceID = m->devID();
  row.lineNumOfHV7 = m->lineIndex();
  row.txtFlag = m->txtFlag;
  row.deviceName = m->deviceName;
  row.labelTxt = m->labelTxt;
  row.DeviceInfo = m->getStrModinfo();
  row.headInfo = m->getStrHeadinfo();
  return row;
}

void CLineDrawer::setModuleInfoAbout(CDeveModule *m, const DevsmodInfo &row)
{
  if (!m)
    return;
  m->ModID = row.ModID;
  m->appID = row.appID;
  m->setDevID(row.deviceID);
  m->deviceName = row.deviceName;
  // The geometry is applied before AddDevModule(), so that the ports are laid out on a module that
  // already has its stored size.
  m->setGeometry(row.modLx, row.modLy, row.modWidth, row.modHeight);
  m->storeLineIndex(quint8(row.lineNumOfHV7));
  m->labelTxt = row.labelTxt;
  m->txtFlag = row.txtFlag;
  AddDevModule(m);
  QString error;
  // The connection text is read last, on a module already registered. A text that does not parse
  // is only logged; the fields set above stay.
  if (!m->parseModInfo(row.DeviceInfo, &error))
    qCWarning(lcTopology) << "module" << row.ModID << "connection text:" << error;
}

// --- traces

void CLineDrawer::printPointInfo(const PtInfo *info) const
{
  if (!info || !info->isHit)
    return;
  qCDebug(lcTopology).noquote() << QStringLiteral(
                                       "dectect devid: %1   port type is %2   port index is : %3")
                                       .arg(info->modID)
                                       .arg(info->portType)
                                       .arg(info->portIndex);
}

void CLineDrawer::printPointInfo(const QString &prefix, const PtInfo *info) const
{
  // Unlike the shorter overload, this one also traces misses, marked by False at the end.
  if (!info)
    return;
  qCDebug(lcTopology).noquote()
      << prefix +
             QStringLiteral("  dectect devid: %1   port type is %2   port index is : %3   port "
                            "point is : (%4:%5) isinRect : %6")
                 .arg(info->modID)
                 .arg(info->portType)
                 .arg(info->portIndex)
                 .arg(info->point.x())
                 .arg(info->point.y())
                 .arg(info->isHit ? QStringLiteral("True") : QStringLiteral("False"));
}

} // namespace Kelvo
