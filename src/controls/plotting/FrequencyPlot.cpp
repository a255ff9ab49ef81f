#include "controls/plotting/FrequencyPlot.h"

#include "controls/common/ControlFont.h"
#include "controls/plotting/FloatFormat.h"
#include "controls/plotting/GdiCanvas.h"
#include "controls/plotting/PlotCurve.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace Kelvo {

PlotBlockSlots::PlotBlockSlots()
{
  kind.fill(1);
  q.fill(35);
  fill.fill(tcolor::clBlack);
  text.fill(tcolor::clWhite);
  frame.fill(tcolor::clBlue);
}

CLFFt::CLFFt(QWidget *parent) : QWidget(parent)
{
  SetProperties();
  Initialize();
}

CLFFt::CLFFt(const CLFFt &other) : QWidget(other.parentWidget())
{
  SetProperties();
  Initialize();
  AssignPlot(&other);
}

CLFFt::~CLFFt()
{
  CleanUp();
}

void CLFFt::SetProperties()
{
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  resize(300, 250);
}

void CLFFt::Initialize()
{
  m_plots.clear();
  m_curveCache.clear();
  m_pages = {};
  for (TFontSpec &f : m_fonts)
    f = TFontSpec{controlfont::face(), tcolor::clLime};
}

void CLFFt::CleanUp()
{
  m_plots.clear();
  m_curveCache.clear();
  m_pages = {};
}

// A control that was not hidden on purpose draws, as a component does before its window
// shows.
bool CLFFt::shown() const
{
  return !isHidden() || !testAttribute(Qt::WA_WState_ExplicitShowHide);
}

QColor CLFFt::qcolor(TColor c) const
{
  return gdi::solid(c, palette());
}

void CLFFt::Change()
{
  emit OnChange(this);
}

// ---------------------------------------------------------------- plot data

TPlotListMember *CLFFt::find(int plotNumber)
{
  for (TPlotListMember &p : m_plots)
    if (p.PlotNumber == plotNumber)
      return &p;
  return nullptr;
}

const TPlotListMember *CLFFt::find(int plotNumber) const
{
  return const_cast<CLFFt *>(this)->find(plotNumber);
}

bool CLFFt::addOrReplace(const double *x, const double *y, int n, int plotNumber, TColor color,
                         plot::TPlotStyle style)
{
  m_curveCache.erase(plotNumber);
  if (TPlotListMember *p = find(plotNumber)) {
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
  m_plots.insert(m_plots.begin(), std::move(m));
  return false;
}

// A plot without points has nothing to draw from, so it is refused.
bool CLFFt::FFTDraw(const double *x, const double *y, int n, int plotNumber, TColor color,
                    plot::TPlotStyle style)
{
  if (n <= 0 || !x || !y)
    return false;
  const bool replaced = addOrReplace(x, y, n, plotNumber, color, style);
  FindXMaxMin();
  FindYMaxMin();
  refresh(&CLFFt::DrawPlotsAndLabels);
  return replaced;
}

bool CLFFt::FFTDraw(const double *y, int n, int plotNumber, TColor color, plot::TPlotStyle style)
{
  if (n <= 0 || !y)
    return false;
  std::vector<double> x(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    x[std::size_t(i)] = i;
  return FFTDraw(x.data(), y, n, plotNumber, color, style);
}

// One point has no step between x0 and x1, so it is refused like an empty plot.
bool CLFFt::FFTDraw(const double *y, int n, double x0, double x1, int plotNumber, TColor color,
                    plot::TPlotStyle style)
{
  if (n <= 1 || !y)
    return false;
  std::vector<double> x(static_cast<std::size_t>(n));
  const double step = (x1 - x0) / (n - 1);
  for (int i = 0; i < n; ++i)
    x[std::size_t(i)] = x0 + i * step;
  return FFTDraw(x.data(), y, n, plotNumber, color, style);
}

bool CLFFt::RemovePlot(int plotNumber)
{
  const auto it = std::find_if(m_plots.begin(), m_plots.end(),
                               [&](const auto &p) { return p.PlotNumber == plotNumber; });
  if (it == m_plots.end())
    return false;
  m_plots.erase(it);
  m_curveCache.erase(plotNumber);
  FindXMaxMin();
  FindYMaxMin();
  refresh(&CLFFt::DrawPlotsAndLabels);
  return true;
}

bool CLFFt::SetPlotColor(TColor color, int plotNumber)
{
  TPlotListMember *p = find(plotNumber);
  if (!p)
    return false;
  p->Color = color;
  DrawOnePlot(*p);
  RedrawScreen();
  return true;
}

bool CLFFt::SetPlotStyle(plot::TPlotStyle style, int plotNumber)
{
  TPlotListMember *p = find(plotNumber);
  if (!p)
    return false;
  p->Style = style;
  refresh(&CLFFt::DrawAllPlots);
  return true;
}

bool CLFFt::GetPlotColor(TColor &color, int plotNumber) const
{
  const TPlotListMember *p = find(plotNumber);
  if (p)
    color = p->Color;
  return p;
}

bool CLFFt::GetPlotStyle(plot::TPlotStyle &style, int plotNumber) const
{
  const TPlotListMember *p = find(plotNumber);
  if (p)
    style = p->Style;
  return p;
}

bool CLFFt::GetPlotNumPoints(int &n, int plotNumber) const
{
  const TPlotListMember *p = find(plotNumber);
  if (p)
    n = p->NumPoints;
  return p;
}

bool CLFFt::GetPlotX(double *out, int plotNumber) const
{
  const TPlotListMember *p = find(plotNumber);
  if (p && out)
    std::copy(p->X.begin(), p->X.end(), out);
  return p;
}

bool CLFFt::GetPlotY(double *out, int plotNumber) const
{
  const TPlotListMember *p = find(plotNumber);
  if (p && out)
    std::copy(p->Y.begin(), p->Y.end(), out);
  return p;
}

namespace {

// Copying walks the source from its head and puts each copy at the head: the order reverses.
std::vector<TPlotListMember> copiedList(const std::vector<TPlotListMember> &src)
{
  return {src.rbegin(), src.rend()};
}

} // namespace

void CLFFt::AssignPlot(const CLFFt *src)
{
  if (!src || src == this)
    return;
  const std::vector<TPlotListMember> list = copiedList(src->m_plots);
  CleanUp();
  Initialize();
  m_plots = list;
  AssignPlotProperties(src);
  FindXMaxMin();
  FindYMaxMin();
  ResizePaintPage();
  refresh(&CLFFt::Redraw);
}

void CLFFt::AssignPlotData(const CLFFt *src)
{
  if (!src || src == this)
    return;
  m_plots = copiedList(src->m_plots);
  m_curveCache.clear();
  FindXMaxMin();
  FindYMaxMin();
  ResizePaintPage();
  refresh(&CLFFt::Redraw);
}

void CLFFt::AppendPlotData(const CLFFt *src)
{
  if (!src)
    return;
  const std::vector<TPlotListMember> list = src->m_plots;
  for (const TPlotListMember &p : list)
    addOrReplace(p.X.data(), p.Y.data(), p.NumPoints, p.PlotNumber, p.Color, p.Style);
  FindXMaxMin();
  FindYMaxMin();
  ResizePaintPage();
  refresh(&CLFFt::Redraw);
}

void CLFFt::AssignPlotProperties(const CLFFt *src)
{
  if (!src)
    return;
  m_autoRedraw = src->m_autoRedraw;
  m_axisColor = src->m_axisColor;
  m_axisStyle = src->m_axisStyle;
  m_xFormat = src->m_xFormat;
  m_yFormat = src->m_yFormat;
  m_showXLabel = src->m_showXLabel;
  m_showYLabel = src->m_showYLabel;
  m_showCoordinates = src->m_showCoordinates;
  m_yAutoScale = src->m_yAutoScale;
  m_xAutoScale = src->m_xAutoScale;
  m_yMax = src->m_yMax;
  m_yMin = src->m_yMin;
  m_xMax = src->m_xMax;
  m_xMin = src->m_xMin;
  m_xLabelPrecision = src->m_xLabelPrecision;
  m_yLabelPrecision = src->m_yLabelPrecision;
  m_xLabelDigits = src->m_xLabelDigits;
  m_yLabelDigits = src->m_yLabelDigits;
  m_yLabelFormat = src->m_yLabelFormat;
  m_xLabelFormat = src->m_xLabelFormat;
  m_pointSize = src->m_pointSize;
  m_showHorzGrid = src->m_showHorzGrid;
  m_showVertGrid = src->m_showVertGrid;
  m_showHorzTicks = src->m_showHorzTicks;
  m_showVertTicks = src->m_showVertTicks;
  m_vertTickLength = src->m_vertTickLength;
  m_horzTickLength = src->m_horzTickLength;
  m_numHorzGrid = src->m_numHorzGrid;
  m_numVertGrid = src->m_numVertGrid;
  m_gridColor = src->m_gridColor;
  MouseControl = src->MouseControl;
  m_showXTitle = src->m_showXTitle;
  m_showYTitle = src->m_showYTitle;
  m_showPlotTitle = src->m_showPlotTitle;
  m_xTitle = src->m_xTitle;
  m_yTitle = src->m_yTitle;
  m_plotTitle = src->m_plotTitle;
  m_fonts = src->m_fonts;
  FFTNuimber = src->FFTNuimber;
  m_waveType = 0;
  m_blocks.kind.fill(2);
  refresh(&CLFFt::Redraw);
}

// ---------------------------------------------------------------- scales

ScaleMap CLFFt::xMap() const
{
  return ScaleMap(m_xFormat, m_xMin, m_xMax, m_logXMin, m_logXMax, m_pages[PlotPage].width(),
                  false);
}

ScaleMap CLFFt::yMap() const
{
  return ScaleMap(m_yFormat, m_yMin, m_yMax, m_logYMin, m_logYMax, m_pages[PlotPage].height(),
                  true);
}

double CLFFt::PlotX(double px) const
{
  return xMap().toValue(px - m_pages[PlotPage].ScreenRect.left());
}
double CLFFt::PlotY(double py) const
{
  return yMap().toValue(py - m_pages[PlotPage].ScreenRect.top());
}

namespace {

// Log bounds of one axis after the fallbacks for bounds <= 0. Bounds that end up equal (an
// upper bound of 0 turned into 10 while the lower one is 10) get the equal-bounds correction
// once more, so the span never becomes 0.
void logBounds(double &min, double &max, double &logMin, double &logMax, double lowFraction)
{
  if (max <= 0)
    max = 10;
  if (min <= 0)
    min = lowFraction * max;
  if (min == max)
    max = min * 10;
  logMax = std::log10(max);
  logMin = std::log10(min);
}

void separate(double &min, double &max, plot::TAxisFormat format)
{
  if (max != min)
    return;
  if (format == plot::Linear)
    // +1 is lost on very large bounds; then the span grows with the bound itself.
    max = (max + 1 != max) ? max + 1 : max + std::fabs(max);
  else
    max = min * 10;
}

} // namespace

void CLFFt::CalculateLogMaxMin()
{
  if (m_xFormat == plot::Log)
    logBounds(m_xMin, m_xMax, m_logXMin, m_logXMax, 0.1);
  if (m_yFormat == plot::Log)
    logBounds(m_yMin, m_yMax, m_logYMin, m_logYMax, 0.01);
}

void CLFFt::CompareMaxMin()
{
  separate(m_yMin, m_yMax, m_yFormat);
  separate(m_xMin, m_xMax, m_xFormat);
}

namespace {

// Seeds the bounds with the first value of the head plot (the first finite one, so a NaN
// cannot stick) or with -1 .. 1, then widens them to every value.
void scanBounds(const std::vector<TPlotListMember> &plots, bool vertical, double &min, double &max)
{
  bool seeded = false;
  for (const TPlotListMember &p : plots) {
    for (double v : vertical ? p.Y : p.X) {
      if (!std::isfinite(v))
        continue;
      if (!seeded) {
        min = max = v;
        seeded = true;
      }
      max = std::max(max, v);
      min = std::min(min, v);
    }
  }
  if (!seeded) {
    max = 1;
    min = -1;
  }
}

} // namespace

void CLFFt::FindYMaxMin()
{
  if (!m_yAutoScale)
    return;
  scanBounds(m_plots, true, m_yMin, m_yMax);
  CompareMaxMin();
  CalculateLogMaxMin();
}

void CLFFt::FindXMaxMin()
{
  if (!m_xAutoScale)
    return;
  scanBounds(m_plots, false, m_xMin, m_xMax);
  CompareMaxMin();
  CalculateLogMaxMin();
}

void CLFFt::SetXYMinMax(double xMin, double xMax, double yMin, double yMax)
{
  m_xMin = xMin;
  m_xMax = xMax;
  m_yMin = yMin;
  m_yMax = yMax;
  CalculateLogMaxMin();
  CompareMaxMin();
  refresh(&CLFFt::DrawPlotsAndLabels);
}

void CLFFt::afterBoundsChange()
{
  CompareMaxMin();
  CalculateLogMaxMin();
  refresh(&CLFFt::DrawPlotsAndLabels);
}

void CLFFt::SetYMax(double v)
{
  m_yMax = v;
  afterBoundsChange();
}
void CLFFt::SetYMin(double v)
{
  m_yMin = v;
  afterBoundsChange();
}
void CLFFt::SetXMax(double v)
{
  m_xMax = v;
  afterBoundsChange();
}
void CLFFt::SetXMin(double v)
{
  m_xMin = v;
  afterBoundsChange();
}

namespace {

void switchToLog(double &min, double &max, double &logMin, double &logMax)
{
  if (max > 0) {
    if (min <= 0)
      min = 0.1 * max;
  } else {
    max = 10;
    min = 1;
  }
  if (min == max)
    max = min * 10;
  logMin = std::log10(min);
  logMax = std::log10(max);
}

} // namespace

void CLFFt::SetXAxisFormat(plot::TAxisFormat f)
{
  m_xFormat = f;
  FindXMaxMin();
  if (f == plot::Log)
    switchToLog(m_xMin, m_xMax, m_logXMin, m_logXMax);
  refresh(&CLFFt::DrawPlotsAndLabels);
}

void CLFFt::SetYAxisFormat(plot::TAxisFormat f)
{
  m_yFormat = f;
  FindYMaxMin();
  if (f == plot::Log)
    switchToLog(m_yMin, m_yMax, m_logYMin, m_logYMax);
  refresh(&CLFFt::DrawPlotsAndLabels);
}

// ---------------------------------------------------------------- property setters

void CLFFt::setColor(TColor c)
{
  m_color = c;
  refresh(&CLFFt::Redraw);
}

void CLFFt::SetAutoRedraw(bool on)
{
  m_autoRedraw = on;
  if (on)
    Redraw();
}

void CLFFt::SetAxisColor(TColor c)
{
  m_axisColor = c;
  DrawAxis();
}

void CLFFt::SetAxisStyle(plot::TAxisStyle s)
{
  m_axisStyle = s;
  refresh(&CLFFt::DrawPlotsAndLabels);
}

void CLFFt::SetYAutoScale(bool on)
{
  m_yAutoScale = on;
  FindYMaxMin();
  refresh(&CLFFt::DrawPlotsAndLabels);
}

void CLFFt::SetXAutoScale(bool on)
{
  m_xAutoScale = on;
  FindXMaxMin();
  refresh(&CLFFt::DrawPlotsAndLabels);
}

#define KELVO_RELAYOUT_SETTER(name, field, type)                                                   \
  void CLFFt::name(type v)                                                                         \
  {                                                                                                \
    field = v;                                                                                     \
    ResizePaintPage();                                                                             \
    refresh(&CLFFt::Redraw);                                                                       \
  }
KELVO_RELAYOUT_SETTER(SetShowXLabel, m_showXLabel, bool)
KELVO_RELAYOUT_SETTER(SetShowYLabel, m_showYLabel, bool)
KELVO_RELAYOUT_SETTER(SetShowXTitle, m_showXTitle, bool)
KELVO_RELAYOUT_SETTER(SetShowYTitle, m_showYTitle, bool)
KELVO_RELAYOUT_SETTER(SetShowPlotTitle, m_showPlotTitle, bool)
#undef KELVO_RELAYOUT_SETTER

void CLFFt::SetYLabelFormat(plot::TStringFloatFormat f)
{
  m_yLabelFormat = f;
  SetShowYLabel(m_showYLabel);
}
void CLFFt::SetYLabelPrecision(int v)
{
  m_yLabelPrecision = v;
  SetShowYLabel(m_showYLabel);
}
void CLFFt::SetYLabelDigits(int v)
{
  m_yLabelDigits = v;
  SetShowYLabel(m_showYLabel);
}
void CLFFt::SetXLabelFormat(plot::TStringFloatFormat f)
{
  m_xLabelFormat = f;
  SetShowXLabel(m_showXLabel);
}
void CLFFt::SetXLabelPrecision(int v)
{
  m_xLabelPrecision = v;
  SetShowXLabel(m_showXLabel);
}
void CLFFt::SetXLabelDigits(int v)
{
  m_xLabelDigits = v;
  SetShowXLabel(m_showXLabel);
}

void CLFFt::SetPointSize(int v)
{
  m_pointSize = std::clamp(v, 1, 10);
  refresh(&CLFFt::DrawAllPlots);
}

#define KELVO_PLOTS_SETTER(name, field, type)                                                      \
  void CLFFt::name(type v)                                                                         \
  {                                                                                                \
    field = v;                                                                                     \
    refresh(&CLFFt::DrawAllPlots);                                                                 \
  }
KELVO_PLOTS_SETTER(SetShowHorzGrid, m_showHorzGrid, bool)
KELVO_PLOTS_SETTER(SetShowVertGrid, m_showVertGrid, bool)
KELVO_PLOTS_SETTER(SetShowHorzTicks, m_showHorzTicks, bool)
KELVO_PLOTS_SETTER(SetShowVertTicks, m_showVertTicks, bool)
KELVO_PLOTS_SETTER(SetGridColor, m_gridColor, TColor)
#undef KELVO_PLOTS_SETTER

void CLFFt::SetVertTickLength(int v)
{
  m_vertTickLength = std::clamp(v, 0, std::max(0, height()));
  refresh(&CLFFt::DrawAllPlots);
}

void CLFFt::SetHorzTickLength(int v)
{
  m_horzTickLength = std::clamp(v, 0, std::max(0, width()));
  refresh(&CLFFt::DrawAllPlots);
}

void CLFFt::SetNumHorzGrid(int v)
{
  m_numHorzGrid = std::max(v, 0);
  refresh(&CLFFt::DrawPlotsAndLabels);
}

void CLFFt::SetNumVertGrid(int v)
{
  m_numVertGrid = std::max(v, 0);
  refresh(&CLFFt::DrawPlotsAndLabels);
}

void CLFFt::SetXTitle(const QString &t)
{
  m_xTitle = t;
  refresh(&CLFFt::DrawTitles);
}

void CLFFt::SetPlotTitle(const QString &t)
{
  m_plotTitle = t;
  refresh(&CLFFt::DrawTitles);
}

void CLFFt::SetYTitle(const QString &t)
{
  m_yTitle = t;
  ResizePaintPage();
  refresh(&CLFFt::DrawTitles);
}

void CLFFt::SetPlotTitleFont(const TFontSpec &f)
{
  m_fonts[FontPlotTitle] = f;
  ResizePaintPage();
  refresh(&CLFFt::Redraw);
}

void CLFFt::SetAxisTitleFont(const TFontSpec &f)
{
  m_fonts[FontAxisTitle] = f;
  ResizePaintPage();
  refresh(&CLFFt::Redraw);
}

void CLFFt::SetAxisLabelFont(const TFontSpec &f)
{
  m_fonts[FontAxisLabel] = f;
  ResizePaintPage();
  refresh(&CLFFt::Redraw);
}

void CLFFt::SetMouseCoordFont(const TFontSpec &f)
{
  m_fonts[FontMouseCoord] = f;
  ResizePaintPage();
  refresh(&CLFFt::DrawPlotsAndLabels);
}

// ---------------------------------------------------------------- layout

void CLFFt::ResizePaintPage()
{
  const QFontMetrics label(m_fonts[FontAxisLabel].font), title(m_fonts[FontAxisTitle].font),
      plotTitle(m_fonts[FontPlotTitle].font), coord(m_fonts[FontMouseCoord].font);
  LayoutInput in;
  in.width = width();
  in.height = height();
  in.showXLabel = m_showXLabel;
  in.showXTitle = m_showXTitle;
  in.showYLabel = m_showYLabel;
  in.showYTitle = m_showYTitle;
  in.showPlotTitle = m_showPlotTitle;
  in.showCoordinates = m_showCoordinates;
  in.xLabelHeight = label.height();
  in.xTitleHeight = title.height();
  in.yTitleHeight = title.height();
  in.plotTitleHeight = plotTitle.height();
  // The widest label any value could get, so the plot does not move as the range changes.
  const int precision = std::max(m_xLabelPrecision, m_yLabelPrecision);
  const int digits = std::max(m_xLabelDigits, m_yLabelDigits);
  for (int i = -100; i <= 100; ++i) {
    const double v = std::pow(10.0, i) * M_PI;
    in.yLabelWidth = std::max(
        in.yLabelWidth, label.horizontalAdvance(floatToStrF(v, m_xLabelFormat, precision, digits)));
    in.coordWidth = std::max(
        in.coordWidth,
        coord.horizontalAdvance(QStringLiteral("x = ") +
                                floatToStrF(v, m_yLabelFormat, m_yLabelPrecision, m_yLabelDigits)));
  }
  in.coordHeight = coord.height();

  const LayoutResult out = computePageLayout(in);
  m_showXLabel = out.showXLabel;
  m_showXTitle = out.showXTitle;
  m_showYLabel = out.showYLabel;
  m_showYTitle = out.showYTitle;
  m_showPlotTitle = out.showPlotTitle;
  m_coordShown = false; // the read-out page gets a new picture
  for (int id = 0; id < PageCount; ++id)
    if (const auto &r = out.rects[std::size_t(id)])
      m_pages[std::size_t(id)].place(r->left(), r->top(), r->right() + 1, r->bottom() + 1);

  const std::pair<PageId, FontId> fonts[] = {
      {XLabelPage, FontAxisLabel}, {YLabelPage, FontAxisLabel},    {XTitlePage, FontAxisTitle},
      {YTitlePage, FontAxisTitle}, {PlotTitlePage, FontPlotTitle}, {CoordPage, FontMouseCoord}};
  for (const auto &[page, font] : fonts) {
    m_pages[page].font = m_fonts[font].font;
    m_pages[page].fontColor = qcolor(m_fonts[font].color);
  }
}

bool CLFFt::SetPlotWidth(int w)
{
  TPaintPage &p = m_pages[PlotPage];
  const int h = p.height();
  p.Bitmap = (w > 0 && h > 0) ? QImage(w, h, QImage::Format_RGB32) : QImage();
  return true;
}

// ---------------------------------------------------------------- drawing

void CLFFt::fillPage(TPaintPage &page)
{
  if (!page.Bitmap.isNull())
    page.Bitmap.fill(qcolor(m_color));
  if (&page == &m_pages[PlotPage])
    m_plotBrushClear = false;
}

void CLFFt::presentDirect(const TPaintPage &page)
{
  if (page.Bitmap.isNull() || m_screen.isNull())
    return;
  QPainter(&m_screen).drawImage(page.ScreenRect.topLeft(), page.Bitmap);
  update(page.ScreenRect);
}

void CLFFt::UpdatePaintPage(TPaintPage &page)
{
  BlockPaint();
  if (m_needLRSmallBlock)
    DrawQBlock(m_activeBlock);
  presentDirect(page);
  // The read-out lies over the plot page; it is put back on top so a redraw (a live plot)
  // does not wipe it until the mouse moves again.
  if (&page == &m_pages[PlotPage] && m_showCoordinates && m_coordShown)
    presentDirect(m_pages[CoordPage]);
}

void CLFFt::DrawOnePlot(const TPlotListMember &plot)
{
  TPaintPage &page = m_pages[PlotPage];
  if (!shown() || page.Bitmap.isNull() || plot.NumPoints <= 0)
    return;
  QPainter p(&page.Bitmap);
  CurveStyle style;
  style.pen = qcolor(plot.Color);
  const bool filled = plot.Style == plot::FilledPoints || plot.Style == plot::LinesFilledPoints;
  style.brush = filled ? style.pen : qcolor(m_color);
  style.style = plot.Style;
  style.pointSize = m_pointSize;
  style.waveType = m_waveType;
  const ScaleMap xm = xMap(), ym = yMap();
  if (plot.Style == plot::Lines && m_waveType == 0) {
    CurveCache &c = m_curveCache[plot.PlotNumber];
    if (c.segments.empty() || !(c.xMap == xm) || !(c.yMap == ym) || c.page != page.Bitmap.size())
      c = {xm, ym, page.Bitmap.size(),
           lineSegments(xm, ym, plot.X.data(), plot.Y.data(), plot.NumPoints, page.Bitmap.size(),
                        true, plot.xAscending)};
    drawLineSegments(p, c.segments, style.pen, page.Bitmap.size());
    return;
  }
  drawCurve(p, xm, ym, plot.X.data(), plot.Y.data(), plot.NumPoints, style, page.Bitmap.size(),
            true, plot.xAscending);
}

void CLFFt::DrawAllPlots()
{
  if (!shown())
    return;
  TPaintPage &page = m_pages[PlotPage];
  fillPage(page);
  DrawGrid();
  DrawTicks();
  DrawAxis();
  for (const TPlotListMember &p : m_plots)
    DrawOnePlot(p);
  UpdatePaintPage(page);
}

void CLFFt::DrawPlotsAndLabels()
{
  DrawAllPlots();
  DrawXAxisLabels();
  DrawYAxisLabels();
}

void CLFFt::Redraw()
{
  m_stale = false;
  DrawPlotsAndLabels();
  DrawTitles();
}

// With AutoRedraw off a change is only stored; the next paint draws it.
void CLFFt::refresh(void (CLFFt::*draw)())
{
  if (m_autoRedraw)
    (this->*draw)();
  else
    m_stale = true;
}

void CLFFt::RedrawScreen()
{
  if (m_showXLabel)
    UpdatePaintPage(m_pages[XLabelPage]);
  if (m_showXTitle)
    UpdatePaintPage(m_pages[XTitlePage]);
  if (m_showYLabel)
    UpdatePaintPage(m_pages[YLabelPage]);
  if (m_showYTitle)
    UpdatePaintPage(m_pages[YTitlePage]);
  if (m_showPlotTitle)
    UpdatePaintPage(m_pages[PlotTitlePage]);
  UpdatePaintPage(m_pages[RightMarginPage]);
  UpdatePaintPage(m_pages[PlotPage]);
}

void CLFFt::ClearPlot()
{
  if (m_showXLabel)
    fillPage(m_pages[XLabelPage]);
  if (m_showXTitle)
    fillPage(m_pages[XTitlePage]);
  if (m_showYLabel)
    fillPage(m_pages[YLabelPage]);
  if (m_showYTitle)
    fillPage(m_pages[YTitlePage]);
  if (m_showPlotTitle)
    fillPage(m_pages[PlotTitlePage]);
  fillPage(m_pages[RightMarginPage]);
  fillPage(m_pages[PlotPage]);
}

void CLFFt::resizeEvent(QResizeEvent *e)
{
  // A resize event can come again with the same size (a hidden control being grabbed); the
  // picture on screen stays then.
  if (m_screen.size() != e->size()) {
    QImage screen(e->size(), QImage::Format_RGB32);
    screen.fill(qcolor(m_color));
    m_screen = screen;
    m_laidOutSize = QSize(0, 0);
  }
  QWidget::resizeEvent(e);
}

// Lays the pages out again when the size changed since the last time and draws them again
// when something changed without being drawn (AutoRedraw off); otherwise the presented pages
// are already on the screen image.
void CLFFt::paintEvent(QPaintEvent *)
{
  if (m_screen.size() != size()) {
    m_screen = QImage(size(), QImage::Format_RGB32);
    m_screen.fill(qcolor(m_color));
  }
  const bool resized = m_laidOutSize != size();
  if (resized) {
    m_laidOutSize = size();
    ResizePaintPage();
  }
  if (resized || m_stale) {
    Redraw();
    BlockPaint();
  }
  QPainter(this).drawImage(0, 0, m_screen);
}

} // namespace Kelvo
