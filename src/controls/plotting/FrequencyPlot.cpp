/*
 * Gives the plot painter a Qt widget to live in: curve data, scales, colours and drawing calls go
 * to m_painter, and paintEvent copies its finished image to the window. Property setters call the
 * painter directly, so their drawing can wait, while calls that need current pages go through
 * settled(), which first draws what is due. The painter asks the widget for size, palette, pixel
 * ratio and FFT settings through the callbacks built in host(). Mouse events are turned into plot
 * types, announced by signal, and then handed to m_mouse, which acts on the settled painter if
 * MouseControl allows it.
 */
#include "controls/plotting/FrequencyPlot.h"

#include "controls/common/PixelRatio.h"
#include "controls/plotting/GdiCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace Kelvo {

namespace {

// Qt's buttons() tells what is held after the event: a press includes the button just pressed, a
// release no longer includes the one let go. On a release, the button therefore comes from
// buttonOf, not from these flags.
plot::TShiftState shiftOf(const QMouseEvent *e)
{
  plot::TShiftState s = 0;
  const Qt::KeyboardModifiers m = e->modifiers();
  if (m & Qt::ShiftModifier)
    s |= plot::ssShift;
  if (m & Qt::AltModifier)
    s |= plot::ssAlt;
  if (m & Qt::ControlModifier)
    s |= plot::ssCtrl;
  const Qt::MouseButtons b = e->buttons();
  if (b & Qt::LeftButton)
    s |= plot::ssLeft;
  if (b & Qt::RightButton)
    s |= plot::ssRight;
  if (b & Qt::MiddleButton)
    s |= plot::ssMiddle;
  return s;
}

// The left button is also the fallback: extra buttons, such as back and forward, arrive as mbLeft,
// though shiftOf sets no flag for them.
plot::TMouseButton buttonOf(const QMouseEvent *e)
{
  switch (e->button()) {
  case Qt::RightButton: return plot::mbRight;
  case Qt::MiddleButton: return plot::mbMiddle;
  default: return plot::mbLeft;
  }
}

} // namespace

// host() runs while members are still being initialised. That works because it just stores
// callbacks, and because QWidget, FFTNuimber and SampleRate, which they read, are set up before
// m_painter.
CLFFt::CLFFt(QWidget *parent) : QWidget(parent), m_painter(std::make_unique<PlotPainter>(host()))
{
  SetProperties();
}

// A QWidget cannot be copied, so this builds a fresh one under the same parent. It needs a painter
// of its own, since the callbacks of the other painter are bound to the other widget. Mouse state
// and widget size are not taken over: the copy starts at 300 by 250 with no drag under way.
CLFFt::CLFFt(const CLFFt &other)
    : QWidget(other.parentWidget()), m_painter(std::make_unique<PlotPainter>(host()))
{
  SetProperties();
  AssignPlot(&other);
}

CLFFt::~CLFFt() = default;

// Changes are drawn from the event loop once, however many came in a row; a paint or a read of
// the pages draws them sooner.
PlotPainter::Host CLFFt::host()
{
  PlotPainter::Host h;
  // The callbacks read the widget at the time they are called, so the painter gets the present
  // size, palette and pixel ratio, not those at construction.
  h.size = [this] { return size(); };
  h.shown = [this] { return shown(); };
  h.colour = [this](TColor c) { return gdi::solid(c, palette()); };
  h.update = [this](const QRect &r) { update(r); };
  h.schedule = [this] {
    // Passing this as the context object makes Qt drop the queued call if the control is destroyed
    // before the event loop reaches it.
    QMetaObject::invokeMethod(
        this, [this] { settled(); }, Qt::QueuedConnection);
  };
  // Both values are plain members without a setter, so writing one schedules no drawing. The
  // painter learns the new value when it next calls this.
  h.frequencyGrid = [this] { return PlotPainter::FrequencyGrid{FFTNuimber, SampleRate}; };
  h.ratio = [this] { return devicePixelRatio(); };
  return h;
}

void CLFFt::SetProperties()
{
  // Qt no longer clears the background before a paint, which avoids flicker but obliges paintEvent
  // to cover the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, Qt sends moves only while a button is held, and OnMouseMove and m_mouse
  // would miss plain hovering.
  setMouseTracking(true);
  resize(300, 250);
  pixelratio::watch(this);
}

bool CLFFt::shown() const
{
  // A new control is hidden but has no explicit show/hide mark, so the second test makes this
  // true. After hide() both tests fail and the result is false; after show() the first one holds.
  // isHidden() looks at this widget's own state, so a control in a window not yet open still
  // counts as shown.
  return !isHidden() || !testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// Const so that plain readers can bring the pages up to date too: the unique_ptr stays unchanged
// while the painter behind it may be altered. Use it where a call reads or adds to the pages. In a
// setter it would force a draw per change and defeat the merging of changes.
PlotPainter &CLFFt::settled() const
{
  m_painter->settle();
  return *m_painter;
}

void CLFFt::Change()
{
  emit OnChange(this);
}

// ---------------------------------------------------------------- plot data

// A plot without points has nothing to draw from, so it is refused.
bool CLFFt::FFTDraw(const double *x, const double *y, int n, int plotNumber, TColor color,
                    plot::TPlotStyle style)
{
  if (n <= 0 || !x || !y)
    return false;
  return m_painter->setPlotData(x, y, n, plotNumber, color, style);
}

bool CLFFt::FFTDraw(const double *y, int n, int plotNumber, TColor color, plot::TPlotStyle style)
{
  if (n <= 0 || !y)
    return false;
  // This vector is gone when the call returns, so setPlotData must not hold on to the pointer it
  // receives.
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
  // n points have n - 1 gaps between them: with n = 5, x0 = 0 and x1 = 100 the step is 25 and X
  // becomes 0, 25, 50, 75, 100. Multiplying by i, instead of adding the step repeatedly, keeps
  // rounding errors from piling up. If x1 is below x0, the values simply descend.
  const double step = (x1 - x0) / (n - 1);
  for (int i = 0; i < n; ++i)
    x[std::size_t(i)] = x0 + i * step;
  return FFTDraw(x.data(), y, n, plotNumber, color, style);
}

bool CLFFt::RemovePlot(int plotNumber)
{
  return m_painter->removePlot(plotNumber);
}

bool CLFFt::SetPlotColor(TColor color, int plotNumber)
{
  return m_painter->setPlotColor(color, plotNumber);
}

bool CLFFt::SetPlotStyle(plot::TPlotStyle style, int plotNumber)
{
  return m_painter->setPlotStyle(style, plotNumber);
}

bool CLFFt::GetPlotColor(TColor &color, int plotNumber) const
{
  // The pointer is null when no plot has this number; the result is then false and the caller's
  // variable keeps its value. The other getters below work the same way.
  const TPlotListMember *p = m_painter->find(plotNumber);
  if (p)
    color = p->Color;
  return p;
}

bool CLFFt::GetPlotStyle(plot::TPlotStyle &style, int plotNumber) const
{
  const TPlotListMember *p = m_painter->find(plotNumber);
  if (p)
    style = p->Style;
  return p;
}

bool CLFFt::GetPlotNumPoints(int &n, int plotNumber) const
{
  const TPlotListMember *p = m_painter->find(plotNumber);
  if (p)
    n = p->NumPoints;
  return p;
}

// The copy has no length check, so size the buffer from GetPlotNumPoints first. With a null buffer
// nothing is copied, and the result still tells whether the plot exists.
bool CLFFt::GetPlotX(double *out, int plotNumber) const
{
  const TPlotListMember *p = m_painter->find(plotNumber);
  if (p && out)
    std::copy(p->X.begin(), p->X.end(), out);
  return p;
}

bool CLFFt::GetPlotY(double *out, int plotNumber) const
{
  const TPlotListMember *p = m_painter->find(plotNumber);
  if (p && out)
    std::copy(p->Y.begin(), p->Y.end(), out);
  return p;
}

void CLFFt::AssignPlot(const CLFFt *src)
{
  if (!src || src == this)
    return;
  // The members go first, so that if the painter asks for the frequency grid during assignPlot it
  // already gets the new FFTNuimber.
  MouseControl = src->MouseControl;
  FFTNuimber = src->FFTNuimber;
  settled().assignPlot(src->settled());
}

void CLFFt::AssignPlotData(const CLFFt *src)
{
  if (!src || src == this)
    return;
  settled().assignPlotData(src->settled());
}

void CLFFt::AppendPlotData(const CLFFt *src)
{
  if (!src)
    return;
  settled().appendPlotData(src->settled());
}

// The background colour, the sample rate and the blocks but their kinds stay as they are.
void CLFFt::AssignPlotProperties(const CLFFt *src)
{
  if (!src)
    return;
  MouseControl = src->MouseControl;
  FFTNuimber = src->FFTNuimber;
  settled().assignProperties(src->settled());
}

// ---------------------------------------------------------------- scales

ScaleMap CLFFt::xMap() const
{
  // ScreenX fetches this map anew on each call, settling included; a loop over many points can
  // fetch it once instead.
  return settled().map(XAxis);
}

ScaleMap CLFFt::yMap() const
{
  return settled().map(YAxis);
}

double CLFFt::PlotX(double px) const
{
  return settled().valueAt(XAxis, px);
}

double CLFFt::PlotY(double py) const
{
  return settled().valueAt(YAxis, py);
}

void CLFFt::SetXYMinMax(double xMin, double xMax, double yMin, double yMax)
{
  settled().setXYMinMax(xMin, xMax, yMin, yMax);
}

void CLFFt::CalculateLogMaxMin()
{
  settled().calculateLogMaxMin();
}

void CLFFt::CompareMaxMin()
{
  settled().compareMaxMin();
}

void CLFFt::FindXMaxMin()
{
  settled().findMaxMin(XAxis);
}

void CLFFt::FindYMaxMin()
{
  settled().findMaxMin(YAxis);
}

// ---------------------------------------------------------------- drawing

void CLFFt::Redraw()
{
  // Goes to the painter without settling, as a full redraw after settled() could draw the same
  // pages twice.
  m_painter->redraw();
}

void CLFFt::DrawPlotsAndLabels()
{
  m_painter->drawPlotsAndLabels();
}

void CLFFt::DrawAllPlots()
{
  m_painter->drawAllPlots();
}

void CLFFt::DrawOnePlot(const TPlotListMember &plot)
{
  // Changes still due are drawn first; drawn later, they could replace what this call puts on the
  // page.
  settled().drawOnePlot(plot);
}

void CLFFt::RedrawScreen()
{
  settled().redrawScreen();
}

void CLFFt::ClearPlot()
{
  settled().clearPlot();
}

void CLFFt::UpdatePaintPage(TPaintPage &page)
{
  settled().updatePaintPage(page);
}

void CLFFt::ResizePaintPage()
{
  settled().layoutPages();
}

void CLFFt::SetFwaveType(unsigned char waveType)
{
  settled().setWaveType(waveType);
}

bool CLFFt::SetPlotWidth(int w)
{
  return settled().setPlotWidth(w);
}

void CLFFt::DrawAxis()
{
  settled().drawAxis();
}

void CLFFt::DrawGrid()
{
  settled().drawGrid();
}

void CLFFt::DrawTicks()
{
  settled().drawTicks();
}

void CLFFt::DrawXAxisLabels()
{
  settled().drawAxisLabels(XAxis);
}

void CLFFt::DrawYAxisLabels()
{
  settled().drawAxisLabels(YAxis);
}

void CLFFt::DrawTitles()
{
  m_painter->drawTitles();
}

// ---------------------------------------------------------------- blocks and user marks

void CLFFt::DrawBlock(double y, double x, TColor fillColor, TColor frameColor, TColor textColor,
                      int index, int kind, bool hidden)
{
  // Mind the order: y comes before x here, as in the DrawUserGrid overload that takes an index.
  settled().drawBlock(y, x, fillColor, frameColor, textColor, index, kind, hidden);
}

void CLFFt::SetFBlockType(unsigned char kind, int index)
{
  settled().setBlockKind(kind, index);
}

void CLFFt::setQIndex(unsigned char q, int index)
{
  settled().setQIndex(q, index);
}

void CLFFt::BlockPaint()
{
  settled().blockPaint();
}

void CLFFt::DrawQBlock(int index)
{
  settled().drawQBlock(index);
}

void CLFFt::setBlockNum(unsigned char n)
{
  // The dp_BlockNum property is an int but this parameter is one byte, so a value set by property
  // wraps beyond 255: 300 arrives as 44. The active block and the two offsets narrow likewise.
  m_painter->setBlockNum(n);
}

void CLFFt::setActiveBlockindex(unsigned char index)
{
  m_painter->setActiveBlock(index);
}

void CLFFt::setIsDrawLRSmallBlock(bool on)
{
  m_painter->setDrawLRSmallBlock(on);
}

void CLFFt::setMon_OffsetX(unsigned char v)
{
  m_painter->setMonOffsetX(v);
}

void CLFFt::setMon_OffsetY(unsigned char v)
{
  m_painter->setMonOffsetY(v);
}

double CLFFt::getQBlock_leftX(int index) const
{
  return m_painter->qBlockLeftX(index);
}

double CLFFt::getQBlock_RightX(int index) const
{
  return m_painter->qBlockRightX(index);
}

QPoint CLFFt::GetBlockPos(int index) const
{
  return m_painter->blockPos(index);
}

void CLFFt::DrawUserGrid(double x, TColor color)
{
  settled().drawUserGrid(x, color);
}

void CLFFt::DrawUserGrid(double x, double y, TColor color)
{
  settled().drawUserGrid(x, y, color);
}

void CLFFt::DrawUserGrid(double y, double x, TColor color, int index, bool hidden)
{
  // The overload without an index takes x first. The point x = 100, y = -6 is DrawUserGrid(100,
  // -6, c) there, but DrawUserGrid(-6, 100, c, index, hidden) here.
  settled().drawUserMark(y, x, color, index, hidden);
}

void CLFFt::drawTextA(int fontSize, int x, int y, TColor color, const char *text, int index)
{
  settled().drawText(fontSize, x, y, color, text, index);
}

// ---------------------------------------------------------------- mouse

void CLFFt::MouseDown1(plot::TMouseButton button, plot::TShiftState shift, int x, int y)
{
  // Directly connected slots run before the plot reacts, so one that switches MouseControl off
  // already stops this press from being handled with it on. The same order holds for move, release
  // and double click. A slot must not delete the control, since its members are used after the
  // signal.
  emit OnMouseDown(button, shift, x, y);
  m_mouse.press(settled(), button, shift, x, y, MouseControl);
}

void CLFFt::MouseMove1(plot::TShiftState shift, int x, int y)
{
  // The signal precedes the update of m_mouse, so a slot that needs the place should use the x and
  // y it is given; MouseX and MouseY may still belong to an earlier event.
  emit OnMouseMove(shift, x, y);
  m_mouse.move(settled(), x, y, MouseControl);
}

void CLFFt::MouseUp1(plot::TMouseButton button, plot::TShiftState shift, int x, int y)
{
  emit OnMouseUp(button, shift, x, y);
  // Neither button nor position is passed on, so the release works from what press and move left
  // in m_mouse.
  m_mouse.release(settled(), MouseControl);
}

void CLFFt::DblClick1()
{
  emit OnDblClick();
  m_mouse.doubleClick(settled(), MouseControl);
}

void CLFFt::DrawMouseCoord()
{
  settled().drawMouseCoord(m_mouse.valueX(), m_mouse.valueY());
}

void CLFFt::mousePressEvent(QMouseEvent *e)
{
  // Positions are fractional in Qt and are cut towards zero: 10.7 becomes 10, and -3.4, possible
  // when a drag leaves the control, becomes -3.
  MouseDown1(buttonOf(e), shiftOf(e), int(e->position().x()), int(e->position().y()));
}

void CLFFt::mouseMoveEvent(QMouseEvent *e)
{
  MouseMove1(shiftOf(e), int(e->position().x()), int(e->position().y()));
}

void CLFFt::mouseReleaseEvent(QMouseEvent *e)
{
  MouseUp1(buttonOf(e), shiftOf(e), int(e->position().x()), int(e->position().y()));
}

void CLFFt::mouseDoubleClickEvent(QMouseEvent *e)
{
  DblClick1();
  // Qt delivers the second press of a double click as this event in place of a press event.
  // Reporting it here gives the release that follows its matching press, and ssDouble lets
  // receivers tell it from a single one.
  MouseDown1(buttonOf(e), shiftOf(e) | plot::ssDouble, int(e->position().x()),
             int(e->position().y()));
}

// ---------------------------------------------------------------- property setters

void CLFFt::setColor(TColor c)
{
  m_painter->setColor(c);
}

void CLFFt::SetAutoRedraw(bool on)
{
  m_painter->setAutoRedraw(on);
}

void CLFFt::SetAxisColor(TColor c)
{
  m_painter->setAxisColor(c);
}

void CLFFt::SetAxisStyle(plot::TAxisStyle s)
{
  m_painter->setAxisStyle(s);
}

void CLFFt::SetYAxisFormat(plot::TAxisFormat f)
{
  m_painter->setAxisFormat(YAxis, f);
}

void CLFFt::SetXAxisFormat(plot::TAxisFormat f)
{
  m_painter->setAxisFormat(XAxis, f);
}

void CLFFt::SetYLabelFormat(plot::TStringFloatFormat f)
{
  m_painter->setLabelFormat(YAxis, f);
}

void CLFFt::SetXLabelFormat(plot::TStringFloatFormat f)
{
  m_painter->setLabelFormat(XAxis, f);
}

void CLFFt::SetYLabelPrecision(int v)
{
  m_painter->setLabelPrecision(YAxis, v);
}

void CLFFt::SetXLabelPrecision(int v)
{
  m_painter->setLabelPrecision(XAxis, v);
}

void CLFFt::SetYLabelDigits(int v)
{
  m_painter->setLabelDigits(YAxis, v);
}

void CLFFt::SetXLabelDigits(int v)
{
  m_painter->setLabelDigits(XAxis, v);
}

void CLFFt::SetShowXLabel(bool on)
{
  m_painter->setShowLabel(XAxis, on);
}

void CLFFt::SetShowYLabel(bool on)
{
  m_painter->setShowLabel(YAxis, on);
}

void CLFFt::SetShowCoordinates(bool on)
{
  m_painter->setShowCoordinates(on);
}

void CLFFt::SetYAutoScale(bool on)
{
  m_painter->setAutoScale(YAxis, on);
}

void CLFFt::SetXAutoScale(bool on)
{
  m_painter->setAutoScale(XAxis, on);
}

void CLFFt::SetYMax(double v)
{
  m_painter->setMax(YAxis, v);
}

void CLFFt::SetYMin(double v)
{
  m_painter->setMin(YAxis, v);
}

void CLFFt::SetXMax(double v)
{
  m_painter->setMax(XAxis, v);
}

void CLFFt::SetXMin(double v)
{
  m_painter->setMin(XAxis, v);
}

void CLFFt::SetPointSize(int v)
{
  m_painter->setPointSize(v);
}

// Horizontal lines stand at Y values, so they belong to the Y axis, and vertical lines to the X
// axis. The setters for ticks, tick lengths and line counts cross over in the same way.
void CLFFt::SetShowHorzGrid(bool on)
{
  m_painter->setShowGrid(YAxis, on);
}

void CLFFt::SetShowVertGrid(bool on)
{
  m_painter->setShowGrid(XAxis, on);
}

void CLFFt::SetShowHorzTicks(bool on)
{
  m_painter->setShowTicks(YAxis, on);
}

void CLFFt::SetShowVertTicks(bool on)
{
  m_painter->setShowTicks(XAxis, on);
}

void CLFFt::SetHorzTickLength(int v)
{
  m_painter->setTickLength(YAxis, v);
}

void CLFFt::SetVertTickLength(int v)
{
  m_painter->setTickLength(XAxis, v);
}

void CLFFt::SetNumHorzGrid(int v)
{
  m_painter->setGridCount(YAxis, v);
}

void CLFFt::SetNumVertGrid(int v)
{
  m_painter->setGridCount(XAxis, v);
}

void CLFFt::SetGridColor(TColor c)
{
  m_painter->setGridColor(c);
}

void CLFFt::SetShowXTitle(bool on)
{
  m_painter->setShowTitle(XAxis, on);
}

void CLFFt::SetShowYTitle(bool on)
{
  m_painter->setShowTitle(YAxis, on);
}

void CLFFt::SetShowPlotTitle(bool on)
{
  m_painter->setShowPlotTitle(on);
}

void CLFFt::SetXTitle(const QString &t)
{
  m_painter->setTitle(XAxis, t);
}

void CLFFt::SetYTitle(const QString &t)
{
  m_painter->setTitle(YAxis, t);
}

void CLFFt::SetPlotTitle(const QString &t)
{
  m_painter->setPlotTitle(t);
}

// Replaces face and colour together. The QFont property setter calls this with the present colour
// put back in, so an override in a subclass sees both kinds of change.
void CLFFt::SetPlotTitleFont(const TFontSpec &f)
{
  m_painter->setFont(PlotPainter::FontPlotTitle, f);
}

void CLFFt::SetAxisTitleFont(const TFontSpec &f)
{
  m_painter->setFont(PlotPainter::FontAxisTitle, f);
}

void CLFFt::SetAxisLabelFont(const TFontSpec &f)
{
  m_painter->setFont(PlotPainter::FontAxisLabel, f);
}

void CLFFt::SetMouseCoordFont(const TFontSpec &f)
{
  m_painter->setFont(PlotPainter::FontMouseCoord, f);
}

// ---------------------------------------------------------------- export

void CLFFt::render(QPainter &p) const
{
  m_painter->render(p);
}

ControlExport CLFFt::exporter() const
{
  // The callback holds this, so the exporter must not outlive the control; the export methods use
  // it as a temporary. An empty plot title falls back to a translated default.
  return ControlExport([this](QPainter &p) { render(p); }, size(),
                       plotTitle().isEmpty() ? tr("Frequency plot") : plotTitle());
}

QString CLFFt::exportImage(const QString &path, QSize size, qreal ratio) const
{
  return exporter().image(path, size, ratio);
}

QString CLFFt::exportSvg(const QString &path) const
{
  return exporter().svg(path);
}

QString CLFFt::exportPdf(const QString &path) const
{
  return exporter().pdf(path);
}

// ---------------------------------------------------------------- events

void CLFFt::resizeEvent(QResizeEvent *e)
{
  m_painter->resizeScreen(e->size());
  QWidget::resizeEvent(e);
}

void CLFFt::paintEvent(QPaintEvent *)
{
  // paint() comes before the widget's QPainter is opened and returns the image with due changes
  // drawn. The unnamed QPainter ends with its statement, as Qt requires painting to finish before
  // the event returns.
  const QImage &screen = m_painter->paint();
  QPainter(this).drawImage(0, 0, screen);
}

} // namespace Kelvo
