#include "controls/plotting/PlotPainter.h"

#include "controls/common/ControlFont.h"
#include "controls/common/PixelRatio.h"
#include "controls/plotting/AxisTicks.h"
#include "controls/plotting/FloatFormat.h"
#include "controls/plotting/GdiCanvas.h"
#include "controls/plotting/PlotCurve.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace Kelvo {

PlotPainter::PlotPainter(Host host) : m_host(std::move(host))
{
  initialize();
}

void PlotPainter::initialize()
{
  m_model.plots.clear();
  m_curveCache.clear();
  m_pages = {};
  for (TFontSpec &f : m_model.look.fonts)
    f = TFontSpec{controlfont::face(), tcolor::clLime};
}

// ---------------------------------------------------------------- changes

void PlotPainter::invalidate(unsigned redo, bool always)
{
  if (m_scheduler.mark(redo, m_model.look.autoRedraw || always) && m_host.schedule)
    m_host.schedule();
}

void PlotPainter::settleExcept(unsigned covered)
{
  if (!m_scheduler.pending())
    return;
  // Taken before anything is drawn: the drawing calls below find nothing due.
  const PlotScheduler::Work work = m_scheduler.take();
  if (work.layout)
    layoutPages();
  unsigned done = 0;
  for (Redo r : work.order) {
    if (covered & r)
      continue;
    switch (r) {
    case RedoCoordClear:
      if (shown()) {
        fillPage(m_pages[CoordPage]);
        presentDirect(m_pages[CoordPage]);
      }
      break;
    case RedoPlots: drawAllPlots(); break;
    case RedoAxis: drawAxis(); break;
    case RedoBlocks: updatePaintPage(m_pages[PlotPage]); break;
    case RedoLabels:
      drawAxisLabels(XAxis);
      drawAxisLabels(YAxis);
      break;
    case RedoTitles: drawTitles(); break;
    default: break;
    }
    done |= r;
  }
  if ((done & RedoAll) == RedoAll)
    m_scheduler.setStale(false);
}

void PlotPainter::resizeScreen(QSize size)
{
  // A resize can be told again with the same size (a hidden control being grabbed); the
  // picture on screen stays then.
  const qreal ratio = this->ratio();
  if (pixelratio::fits(m_screen, size, ratio))
    return;
  QImage screen = pixelratio::image(size, ratio);
  screen.fill(qcolor(m_model.look.color));
  m_screen = screen;
  m_laidOutSize = QSize(0, 0);
}

// Lays the pages out again when the size changed since the last time and draws them again
// when something changed without being drawn (AutoRedraw off); otherwise the presented pages
// are already on the screen image.
const QImage &PlotPainter::paint()
{
  const QSize size = m_host.size();
  const qreal ratio = this->ratio();
  if (!pixelratio::fits(m_screen, size, ratio)) {
    m_screen = pixelratio::image(size, ratio);
    m_screen.fill(qcolor(m_model.look.color));
  }
  // A new pixel ratio needs new pages as a new size does.
  const bool resized = m_laidOutSize != size || m_laidOutRatio != ratio;
  if (resized) {
    m_laidOutSize = size;
    m_laidOutRatio = ratio;
    m_scheduler.mark(RedoLayout, false);
  }
  if (resized || m_scheduler.stale()) {
    redraw();
    blockPaint();
  } else {
    settle();
  }
  return m_screen;
}

// ---------------------------------------------------------------- plot data

TPlotListMember *PlotPainter::findPlot(int plotNumber)
{
  for (TPlotListMember &p : m_model.plots)
    if (p.PlotNumber == plotNumber)
      return &p;
  return nullptr;
}

const TPlotListMember *PlotPainter::find(int plotNumber) const
{
  return const_cast<PlotPainter *>(this)->findPlot(plotNumber);
}

bool PlotPainter::addOrReplace(const double *x, const double *y, int n, int plotNumber,
                               TColor color, plot::TPlotStyle style)
{
  // The segments are of the old points; the drawn layer's memory serves the new ones.
  if (auto it = m_curveCache.find(plotNumber); it != m_curveCache.end())
    it->second.segments.clear();
  if (TPlotListMember *p = findPlot(plotNumber)) {
    p->X.assign(x, x + n);
    p->Y.assign(y, y + n);
    p->NumPoints = n;
    p->xAscending = isAscending(x, n);
    return true;
  }
  TPlotListMember m;
  m.X.assign(x, x + n);
  m.Y.assign(y, y + n);
  m.Color = color;
  m.Style = style;
  m.NumPoints = n;
  m.PlotNumber = plotNumber;
  m.xAscending = isAscending(x, n);
  m_model.plots.insert(m_model.plots.begin(), std::move(m));
  return false;
}

bool PlotPainter::setPlotData(const double *x, const double *y, int n, int plotNumber, TColor color,
                              plot::TPlotStyle style)
{
  const bool replaced = addOrReplace(x, y, n, plotNumber, color, style);
  afterDataChange();
  return replaced;
}

// New points are drawn by the next settle(), as a changed property is. The labels follow the
// bounds only: a live plot on fixed scales leaves them as they are.
void PlotPainter::afterDataChange()
{
  const auto bounds = [this] {
    return std::array{m_model.axes[XAxis].min, m_model.axes[XAxis].max, m_model.axes[YAxis].min,
                      m_model.axes[YAxis].max};
  };
  const auto before = bounds();
  fitToPlots();
  if (bounds() == before)
    invalidate(RedoPlots);
  else
    invalidate(RedoPlotsAndLabels | labelColumnRedo());
}

bool PlotPainter::removePlot(int plotNumber)
{
  const auto it = std::find_if(m_model.plots.begin(), m_model.plots.end(),
                               [&](const auto &p) { return p.PlotNumber == plotNumber; });
  if (it == m_model.plots.end())
    return false;
  m_model.plots.erase(it);
  m_curveCache.erase(plotNumber);
  afterDataChange();
  return true;
}

bool PlotPainter::setPlotColor(TColor color, int plotNumber)
{
  TPlotListMember *p = findPlot(plotNumber);
  if (!p)
    return false;
  p->Color = color;
  // Drawn whatever AutoRedraw is. The plot page again, the plots in their order: a curve
  // drawn again over itself would keep the old colour at its smoothed edges.
  invalidate(RedoPlots, true);
  return true;
}

bool PlotPainter::setPlotStyle(plot::TPlotStyle style, int plotNumber)
{
  TPlotListMember *p = findPlot(plotNumber);
  if (!p)
    return false;
  p->Style = style;
  invalidate(RedoPlots);
  return true;
}

namespace {

// Copying walks the source from its head and puts each copy at the head: the order reverses.
std::vector<TPlotListMember> copiedList(const std::vector<TPlotListMember> &src)
{
  return {src.rbegin(), src.rend()};
}

} // namespace

void PlotPainter::assignPlot(const PlotPainter &src)
{
  const std::vector<TPlotListMember> list = copiedList(src.m_model.plots);
  initialize();
  m_model.plots = list;
  assignProperties(src);
  fitToPlots();
  invalidate(RedoLayout | RedoAll);
}

void PlotPainter::assignPlotData(const PlotPainter &src)
{
  m_model.plots = copiedList(src.m_model.plots);
  m_curveCache.clear();
  fitToPlots();
  invalidate(RedoLayout | RedoAll);
}

void PlotPainter::appendPlotData(const PlotPainter &src)
{
  const std::vector<TPlotListMember> list = src.m_model.plots;
  for (const TPlotListMember &p : list)
    addOrReplace(p.X.data(), p.Y.data(), p.NumPoints, p.PlotNumber, p.Color, p.Style);
  fitToPlots();
  invalidate(RedoLayout | RedoAll);
}

// The background colour, the sample rate and the blocks but their kinds stay as they are.
void PlotPainter::assignProperties(const PlotPainter &src)
{
  m_model.look.autoRedraw = src.m_model.look.autoRedraw;
  m_model.look.axisColor = src.m_model.look.axisColor;
  m_model.look.axisStyle = src.m_model.look.axisStyle;
  // Log bounds included: without them a copied log axis maps every value to one edge.
  m_model.axes = src.m_model.axes;
  m_model.look.showCoordinates = src.m_model.look.showCoordinates;
  m_model.look.pointSize = src.m_model.look.pointSize;
  m_model.look.gridColor = src.m_model.look.gridColor;
  m_model.look.showPlotTitle = src.m_model.look.showPlotTitle;
  m_model.look.plotTitle = src.m_model.look.plotTitle;
  m_model.look.fonts = src.m_model.look.fonts;
  m_model.look.waveType = 0;
  m_model.blocks.kind.fill(2);
  invalidate(RedoAll);
}

// ---------------------------------------------------------------- scales

ScaleMap PlotPainter::map(AxisId id) const
{
  const TPaintPage &page = m_pages[PlotPage];
  return m_model.axes[id].map(id == XAxis ? page.width() : page.height());
}

double PlotPainter::valueAt(AxisId id, double controlPixel) const
{
  const QRect &r = m_pages[PlotPage].ScreenRect;
  return map(id).toValue(controlPixel - (id == XAxis ? r.left() : r.top()));
}

void PlotPainter::calculateLogMaxMin()
{
  m_model.axes[XAxis].applyLogBounds();
  m_model.axes[YAxis].applyLogBounds();
}

void PlotPainter::compareMaxMin()
{
  m_model.axes[YAxis].separate();
  m_model.axes[XAxis].separate();
}

// Both axes get their corrections afterwards, not only the one that was fitted.
void PlotPainter::findMaxMin(AxisId id)
{
  if (!m_model.axes[id].autoScale)
    return;
  m_model.axes[id].fitTo(m_model.plots);
  compareMaxMin();
  calculateLogMaxMin();
}

void PlotPainter::fitToPlots()
{
  bool fitted = false;
  for (PlotAxis &a : m_model.axes) {
    if (a.autoScale) {
      a.fitTo(m_model.plots);
      fitted = true;
    }
  }
  if (!fitted)
    return;
  compareMaxMin();
  calculateLogMaxMin();
}

void PlotPainter::setXYMinMax(double xMin, double xMax, double yMin, double yMax)
{
  m_model.axes[XAxis].min = xMin;
  m_model.axes[XAxis].max = xMax;
  m_model.axes[YAxis].min = yMin;
  m_model.axes[YAxis].max = yMax;
  calculateLogMaxMin();
  compareMaxMin();
  invalidate(RedoPlotsAndLabels | labelColumnRedo());
}

void PlotPainter::afterBoundsChange()
{
  compareMaxMin();
  calculateLogMaxMin();
  invalidate(RedoPlotsAndLabels | labelColumnRedo());
}

int PlotPainter::yLabelPageNeeded() const
{
  const PlotAxis &y = m_model.axes[YAxis];
  if (!y.showLabel)
    return 0;
  const QFontMetrics fm(m_model.look.fonts[FontAxisLabel].font);
  // Placed on a page wide enough for any of them: only the texts count here.
  constexpr int wide = 1 << 20;
  int need = 0;
  for (const axis::Label &l :
       axis::levelAxisLabels(map(YAxis), y.format, y.min, y.max, y.gridCount, y.labelFormat,
                             y.labelPrecision, y.labelDigits, fm, wide))
    need = std::max(need, wide - l.pos.x());
  return need;
}

void PlotPainter::followLabelColumn()
{
  if (const unsigned redo = labelColumnRedo())
    invalidate(redo);
}

unsigned PlotPainter::labelColumnRedo() const
{
  const int page = std::max(m_yLabelPageMeasured, yLabelPageNeeded());
  return page != m_yLabelPageLaidOut ? unsigned(RedoLayout | RedoAll) : 0u;
}

// ---------------------------------------------------------------- look

void PlotPainter::setColor(TColor c)
{
  change(m_model.look.color, c, RedoAll);
}

void PlotPainter::setAutoRedraw(bool on)
{
  if (on == m_model.look.autoRedraw)
    return;
  m_model.look.autoRedraw = on;
  if (on)
    invalidate(RedoAll);
}

// The axis lines are drawn again over the plot page as it is, whatever AutoRedraw is.
void PlotPainter::setAxisColor(TColor c)
{
  change(m_model.look.axisColor, c, RedoAxis, true);
}

void PlotPainter::setAxisStyle(plot::TAxisStyle s)
{
  change(m_model.look.axisStyle, s, RedoPlotsAndLabels);
}

void PlotPainter::setAxisFormat(AxisId id, plot::TAxisFormat f)
{
  PlotAxis &a = m_model.axes[id];
  if (f == a.format)
    return;
  a.format = f;
  findMaxMin(id);
  if (f == plot::Log)
    a.switchToLog();
  invalidate(RedoPlotsAndLabels | labelColumnRedo());
}

// Label texts decide the width of the label page: the pages are laid out again.
void PlotPainter::setLabelFormat(AxisId id, plot::TStringFloatFormat f)
{
  change(m_model.axes[id].labelFormat, f, RedoLayout | RedoAll);
}

void PlotPainter::setLabelPrecision(AxisId id, int v)
{
  change(m_model.axes[id].labelPrecision, v, RedoLayout | RedoAll);
}

void PlotPainter::setLabelDigits(AxisId id, int v)
{
  change(m_model.axes[id].labelDigits, v, RedoLayout | RedoAll);
}

void PlotPainter::setShowLabel(AxisId id, bool on)
{
  change(m_model.axes[id].showLabel, on, RedoLayout | RedoAll);
}

void PlotPainter::setShowTitle(AxisId id, bool on)
{
  change(m_model.axes[id].showTitle, on, RedoLayout | RedoAll);
}

void PlotPainter::setShowPlotTitle(bool on)
{
  change(m_model.look.showPlotTitle, on, RedoLayout | RedoAll);
}

void PlotPainter::setShowCoordinates(bool on)
{
  change(m_model.look.showCoordinates, on, RedoCoordClear | RedoPlots);
}

void PlotPainter::setAutoScale(AxisId id, bool on)
{
  if (on == m_model.axes[id].autoScale)
    return;
  m_model.axes[id].autoScale = on;
  findMaxMin(id);
  invalidate(RedoPlotsAndLabels | labelColumnRedo());
}

void PlotPainter::setMin(AxisId id, double v)
{
  if (v == m_model.axes[id].min)
    return;
  m_model.axes[id].min = v;
  afterBoundsChange();
}

void PlotPainter::setMax(AxisId id, double v)
{
  if (v == m_model.axes[id].max)
    return;
  m_model.axes[id].max = v;
  afterBoundsChange();
}

void PlotPainter::setAntialiased(bool on)
{
  change(m_model.look.antialiased, on, RedoPlots);
}

void PlotPainter::setPointSize(int v)
{
  v = std::clamp(v, 1, 10);
  change(m_model.look.pointSize, v, RedoPlots);
}

void PlotPainter::setShowGrid(AxisId id, bool on)
{
  change(m_model.axes[id].showGrid, on, RedoPlots);
}

void PlotPainter::setShowTicks(AxisId id, bool on)
{
  change(m_model.axes[id].showTicks, on, RedoPlots);
}

// Ticks along X stand up from the bottom, no longer than the control is high; those along Y
// no longer than it is wide.
void PlotPainter::setTickLength(AxisId id, int v)
{
  const QSize size = m_host.size();
  v = std::clamp(v, 0, std::max(0, id == XAxis ? size.height() : size.width()));
  change(m_model.axes[id].tickLength, v, RedoPlots);
}

void PlotPainter::setGridCount(AxisId id, int v)
{
  v = std::max(v, 0);
  change(m_model.axes[id].gridCount, v, RedoPlotsAndLabels);
  followLabelColumn();
}

void PlotPainter::setGridColor(TColor c)
{
  change(m_model.look.gridColor, c, RedoPlots);
}

// A new Y title also lays the pages out again.
void PlotPainter::setTitle(AxisId id, const QString &t)
{
  change(m_model.axes[id].title, t, id == YAxis ? RedoLayout | RedoTitles : RedoTitles);
}

void PlotPainter::setPlotTitle(const QString &t)
{
  change(m_model.look.plotTitle, t, RedoTitles);
}

// The read-out font changes the plot page and the labels only: the titles keep their pages.
void PlotPainter::setFont(FontId id, const TFontSpec &f)
{
  change(m_model.look.fonts[id], f,
         RedoLayout | (id == FontMouseCoord ? RedoPlotsAndLabels : RedoAll));
}

// ---------------------------------------------------------------- layout

PlotPainter::MeasuredLayout PlotPainter::measureLayout() const
{
  const PlotAxis &x = m_model.axes[XAxis], &y = m_model.axes[YAxis];
  const QFont &labelFont = m_model.look.fonts[FontAxisLabel].font,
              &coordFont = m_model.look.fonts[FontMouseCoord].font;
  const QFontMetrics label(labelFont), title(m_model.look.fonts[FontAxisTitle].font),
      plotTitle(m_model.look.fonts[FontPlotTitle].font), coord(coordFont);
  const QSize size = m_host.size();
  LayoutInput in;
  in.width = size.width();
  in.height = size.height();
  in.showXLabel = x.showLabel;
  in.showXTitle = x.showTitle;
  in.showYLabel = y.showLabel;
  in.showYTitle = y.showTitle;
  in.showPlotTitle = m_model.look.showPlotTitle;
  in.showCoordinates = m_model.look.showCoordinates;
  in.xLabelHeight = label.height();
  in.xTitleHeight = title.height();
  in.yTitleHeight = title.height();
  in.plotTitleHeight = plotTitle.height();
  // The widest label any value could get, so the plot does not move as the range changes.
  // The vertical labels are measured in the X label format with the larger precision and
  // digits of both axes, the read-out in the Y label format.
  const int precision = std::max(x.labelPrecision, y.labelPrecision);
  const int digits = std::max(x.labelDigits, y.labelDigits);
  for (int i = -100; i <= 100; ++i) {
    const double v = std::pow(10.0, i) * M_PI;
    in.yLabelWidth =
        std::max(in.yLabelWidth,
                 m_labels.width(labelFont, m_labels.text(v, x.labelFormat, precision, digits)));
    in.coordWidth =
        std::max(in.coordWidth,
                 m_labels.width(coordFont, QStringLiteral("x = ") + m_labels.text(v, y.labelFormat,
                                                                                  y.labelPrecision,
                                                                                  y.labelDigits)));
  }
  in.coordHeight = coord.height();
  // The labels of the current range, sign and unit included, always fit their page.
  in.yLabelPage = yLabelPageNeeded();
  MeasuredLayout out;
  // The page the measure above gives (see computePageLayout); the labels widen it only when
  // they need more.
  out.yLabelPageMeasured = in.yLabelWidth - 26;
  out.yLabelPageLaidOut = std::max(out.yLabelPageMeasured, in.yLabelPage);
  out.result = computePageLayout(in);
  return out;
}

// Places the pages as measured. The switches the layout turned off for lack of room are its
// result, not the user's properties: given room again, the texts come back.
void PlotPainter::layoutPages()
{
  const MeasuredLayout measured = measureLayout();
  m_yLabelPageMeasured = measured.yLabelPageMeasured;
  m_yLabelPageLaidOut = measured.yLabelPageLaidOut;
  m_layout = measured.result;
  const LayoutResult &out = m_layout;
  m_coordShown = false; // the read-out page gets a new picture
  for (int id = 0; id < PageCount; ++id)
    if (const auto &r = out.rects[std::size_t(id)])
      m_pages[std::size_t(id)].place(r->left(), r->top(), r->right() + 1, r->bottom() + 1, ratio());

  const std::pair<PageId, FontId> fonts[] = {
      {XLabelPage, FontAxisLabel}, {YLabelPage, FontAxisLabel},    {XTitlePage, FontAxisTitle},
      {YTitlePage, FontAxisTitle}, {PlotTitlePage, FontPlotTitle}, {CoordPage, FontMouseCoord}};
  for (const auto &[page, font] : fonts) {
    m_pages[page].font = m_model.look.fonts[font].font;
    m_pages[page].fontColor = qcolor(m_model.look.fonts[font].color);
  }
}

bool PlotPainter::setPlotWidth(int w)
{
  TPaintPage &p = m_pages[PlotPage];
  const int h = p.height();
  p.Bitmap = pixelratio::image(QSize(std::max(w, 0), std::max(h, 0)), ratio());
  p.PageRect = QRect(0, 0, std::max(w, 0), h);
  return true;
}

// ---------------------------------------------------------------- drawing

QPaintDevice *PlotPainter::canvas(TPaintPage &page)
{
  if (!m_record)
    return &page.Bitmap;
  return &(*m_record)[std::size_t(&page - m_pages.data())].emplace_back();
}

void PlotPainter::fillPage(TPaintPage &page)
{
  if (m_record) {
    (*m_record)[std::size_t(&page - m_pages.data())].clear();
    QPainter(canvas(page)).fillRect(page.PageRect, qcolor(m_model.look.color));
  } else if (!page.Bitmap.isNull()) {
    page.Bitmap.fill(qcolor(m_model.look.color));
  }
  if (&page == &m_pages[PlotPage])
    m_plotBrushClear = false;
}

void PlotPainter::presentDirect(const TPaintPage &page)
{
  if (m_record || page.Bitmap.isNull() || m_screen.isNull())
    return;
  QPainter(&m_screen).drawImage(page.ScreenRect.topLeft(), page.Bitmap);
  m_host.update(page.ScreenRect);
}

// Presents a page. The blocks belong to the plot page: they are painted on it when it is
// presented, not whenever another page is.
void PlotPainter::updatePaintPage(TPaintPage &page)
{
  if (&page == &m_pages[PlotPage]) {
    blockPaint();
    if (m_model.look.needLRSmallBlock)
      drawQBlock(m_model.look.activeBlock);
  }
  presentDirect(page);
  // The read-out lies over the plot page; it is put back on top so a redraw (a live plot)
  // does not wipe it until the mouse moves again.
  if (&page == &m_pages[PlotPage] && m_model.look.showCoordinates && m_coordShown)
    presentDirect(m_pages[CoordPage]);
}

void PlotPainter::drawOnePlot(const TPlotListMember &plot)
{
  TPaintPage &page = m_pages[PlotPage];
  if (!shown() || page.Bitmap.isNull() || plot.NumPoints <= 0)
    return;
  QPainter p(canvas(page));
  if (m_record) {
    recordPlot(p, plot);
    return;
  }
  CurveStyle style;
  style.pen = qcolor(plot.Color);
  const bool filled = plot.Style == plot::FilledPoints || plot.Style == plot::LinesFilledPoints;
  style.brush = filled ? style.pen : qcolor(m_model.look.color);
  style.style = plot.Style;
  style.pointSize = m_model.look.pointSize;
  style.waveType = m_model.look.waveType;
  style.antialiased = m_model.look.antialiased;
  const ScaleMap xm = map(XAxis), ym = map(YAxis);
  if (plot.Style == plot::Lines && m_model.look.waveType == 0) {
    // Segments in the page's device pixels, so a higher pixel ratio draws them finer.
    const qreal ratio = page.Bitmap.devicePixelRatio();
    const ScaleMap dxm = xm.scaled(ratio), dym = ym.scaled(ratio);
    const QSize device = page.Bitmap.size();
    CurveCache &c = m_curveCache[plot.PlotNumber];
    bool redrawLayer =
        c.layer.isNull() || c.pen != style.pen || c.antialiased != m_model.look.antialiased;
    if (c.segments.empty() || !(c.xMap == dxm) || !(c.yMap == dym) || c.page != device) {
      c.xMap = dxm;
      c.yMap = dym;
      c.page = device;
      c.segments = lineSegments(dxm, dym, plot.X.data(), plot.Y.data(), plot.NumPoints, device,
                                true, plot.xAscending);
      redrawLayer = true;
    }
    // The drawn segments are kept too: a redraw of the same curve only lays them on.
    if (redrawLayer) {
      c.layer = lineLayer(c.segments, style.pen, device, ratio, m_model.look.antialiased,
                          std::move(c.layer));
      c.pen = style.pen;
      c.antialiased = m_model.look.antialiased;
    }
    drawLineLayer(p, c.layer);
    return;
  }
  drawCurve(p, xm, ym, plot.X.data(), plot.Y.data(), plot.NumPoints, style, page.PageRect.size(),
            true, plot.xAscending);
}

// A Lines plot as one path of the reduced segments, so a vector file holds the curve itself;
// other styles as drawn on screen at ratio 1.
void PlotPainter::recordPlot(QPainter &p, const TPlotListMember &plot)
{
  const ScaleMap xm = map(XAxis), ym = map(YAxis);
  const QSize size = m_pages[PlotPage].PageRect.size();
  if (plot.Style == plot::Lines && m_model.look.waveType == 0) {
    // Through the pixel centres, where the screen's pen of 3 pixels lies.
    QPainterPath path;
    const QPointF centre(0.5, 0.5);
    for (const QLine &l : lineSegments(xm, ym, plot.X.data(), plot.Y.data(), plot.NumPoints, size,
                                       true, plot.xAscending)) {
      if (path.elementCount() == 0 || path.currentPosition() != QPointF(l.p1()) + centre)
        path.moveTo(QPointF(l.p1()) + centre);
      path.lineTo(QPointF(l.p2()) + centre);
    }
    p.setRenderHint(QPainter::Antialiasing, m_model.look.antialiased);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(qcolor(plot.Color), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawPath(path);
    return;
  }
  CurveStyle style;
  style.pen = qcolor(plot.Color);
  const bool filled = plot.Style == plot::FilledPoints || plot.Style == plot::LinesFilledPoints;
  style.brush = filled ? style.pen : qcolor(m_model.look.color);
  style.style = plot.Style;
  style.pointSize = m_model.look.pointSize;
  style.waveType = m_model.look.waveType;
  style.antialiased = m_model.look.antialiased;
  drawCurve(p, xm, ym, plot.X.data(), plot.Y.data(), plot.NumPoints, style, size, true,
            plot.xAscending);
}

void PlotPainter::render(QPainter &out)
{
  paint(); // laid out and drawn as the screen shows it
  std::array<std::deque<QPicture>, PageCount> record;
  const bool stale = m_scheduler.stale(), brushClear = m_plotBrushClear;
  m_record = &record;
  redraw();
  blockPaint();
  m_record = nullptr;
  m_scheduler.setStale(stale);
  m_plotBrushClear = brushClear;
  out.save();
  out.fillRect(QRect(QPoint(0, 0), m_host.size()), qcolor(m_model.look.color));
  for (PageId id : shownPages()) {
    const TPaintPage &page = m_pages[id];
    out.save();
    out.translate(page.ScreenRect.topLeft());
    out.setClipRect(page.PageRect, Qt::IntersectClip);
    for (const QPicture &picture : record[id])
      out.drawPicture(0, 0, picture);
    out.restore();
  }
  out.restore();
}

void PlotPainter::drawAllPlots()
{
  settleExcept(RedoPlots | RedoAxis | RedoBlocks);
  if (!shown())
    return;
  TPaintPage &page = m_pages[PlotPage];
  fillPage(page);
  drawGrid();
  drawTicks();
  drawAxis();
  for (const TPlotListMember &p : m_model.plots)
    drawOnePlot(p);
  updatePaintPage(page);
}

void PlotPainter::drawPlotsAndLabels()
{
  settleExcept(RedoPlotsAndLabels | RedoAxis | RedoBlocks);
  drawAllPlots();
  drawAxisLabels(XAxis);
  drawAxisLabels(YAxis);
}

void PlotPainter::redraw()
{
  settleExcept(RedoAll | RedoAxis | RedoBlocks);
  m_scheduler.setStale(false);
  drawPlotsAndLabels();
  drawTitles();
}

QList<PageId> PlotPainter::shownPages() const
{
  QList<PageId> pages;
  if (labelShown(XAxis))
    pages << XLabelPage;
  if (titleShown(XAxis))
    pages << XTitlePage;
  if (labelShown(YAxis))
    pages << YLabelPage;
  if (titleShown(YAxis))
    pages << YTitlePage;
  if (plotTitleShown())
    pages << PlotTitlePage;
  return pages << RightMarginPage << PlotPage;
}

void PlotPainter::redrawScreen()
{
  for (PageId id : shownPages())
    updatePaintPage(m_pages[id]);
}

void PlotPainter::clearPlot()
{
  for (PageId id : shownPages())
    fillPage(m_pages[id]);
}

// ---------------------------------------------------------------- read-out and zoom box

void PlotPainter::drawMouseCoord(double x, double y)
{
  TPaintPage &page = m_pages[CoordPage];
  if (!m_model.look.showCoordinates || !shown() || page.Bitmap.isNull())
    return;
  fillPage(page);
  {
    QPainter p(canvas(page));
    p.setFont(page.font);
    const QColor back = qcolor(m_model.look.color);
    const PlotAxis &ax = m_model.axes[XAxis], &ay = m_model.axes[YAxis];
    const QString xs =
        QStringLiteral("x = ") + floatToStrF(x, ax.labelFormat, ax.labelPrecision, ax.labelDigits);
    const QString ys =
        QStringLiteral("y = ") + floatToStrF(y, ay.labelFormat, ay.labelPrecision, ay.labelDigits);
    gdi::textOut(p, 0, 0, xs, page.fontColor, &back);
    gdi::textOut(p, 0, p.fontMetrics().height() + 3, ys, page.fontColor, &back);
  }
  m_coordShown = true;
  updatePaintPage(page);
}

// The box is drawn straight onto the screen image, inverting the pixels under a dotted pen.
void PlotPainter::drawZoomBox(const QRect &e)
{
  if (m_screen.isNull())
    return;
  {
    QPainter p(&m_screen);
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    if (e.right() - e.left() > 1 && e.bottom() - e.top() > 1)
      p.drawRect(QRect(e.left(), e.top(), e.right() - e.left() - 1, e.bottom() - e.top() - 1));
  }
  m_host.update(QRect(QPoint(0, 0), m_screen.deviceIndependentSize().toSize()));
}

} // namespace Kelvo
