#pragma once

#include "controls/common/ControlExport.h"
#include "controls/common/TColor.h"
#include "controls/plotting/PlotMouse.h"
#include "controls/plotting/PlotPainter.h"
#include "controls/plotting/PlotTypes.h"
#include "controls/plotting/ScaleMap.h"

#include <QFont>
#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

namespace Kelvo {

// A frequency plot: curves of X/Y points on linear or log scales, with a frame of grid,
// ticks, frequency and dB labels and titles, filter blocks with Q squares, user marks, and
// mouse pan, stretch, zoom box and a coordinates read-out. Everything is drawn on off-screen
// pages that are copied onto the control when they change. A property set to a new value is
// drawn once for any number of changes in a row: on the next paint, from the event loop, or
// when the pages or the screen image are read; the drawing calls draw at once.
class KELVO_CONTROLS_EXPORT CLFFt : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(QColor Color READ color WRITE setColor)
  Q_PROPERTY(bool AutoRedraw READ autoRedraw WRITE SetAutoRedraw)
  Q_PROPERTY(QColor AxisColor READ axisColor WRITE SetAxisColor)
  // Enum types by their full name: the meta-object finds an enum through the full name of
  // the namespace that declares it, and property editors show only enums it finds.
  Q_PROPERTY(Kelvo::plot::TAxisStyle AxisStyle READ axisStyle WRITE SetAxisStyle)
  Q_PROPERTY(Kelvo::plot::TAxisFormat XAxisFormat READ xAxisFormat WRITE SetXAxisFormat)
  Q_PROPERTY(Kelvo::plot::TAxisFormat YAxisFormat READ yAxisFormat WRITE SetYAxisFormat)
  Q_PROPERTY(bool ShowXLabel READ showXLabel WRITE SetShowXLabel)
  Q_PROPERTY(bool ShowYLabel READ showYLabel WRITE SetShowYLabel)
  Q_PROPERTY(bool YAutoScale READ yAutoScale WRITE SetYAutoScale)
  Q_PROPERTY(bool XAutoScale READ xAutoScale WRITE SetXAutoScale)
  Q_PROPERTY(double YMax READ yMax WRITE SetYMax)
  Q_PROPERTY(double YMin READ yMin WRITE SetYMin)
  Q_PROPERTY(double XMax READ xMax WRITE SetXMax)
  Q_PROPERTY(double XMin READ xMin WRITE SetXMin)
  Q_PROPERTY(bool ShowCoordinates READ showCoordinates WRITE SetShowCoordinates)
  Q_PROPERTY(int YLabelPrecision READ yLabelPrecision WRITE SetYLabelPrecision)
  Q_PROPERTY(int XLabelPrecision READ xLabelPrecision WRITE SetXLabelPrecision)
  Q_PROPERTY(int XLabelDigits READ xLabelDigits WRITE SetXLabelDigits)
  Q_PROPERTY(int YLabelDigits READ yLabelDigits WRITE SetYLabelDigits)
  Q_PROPERTY(Kelvo::plot::TStringFloatFormat YLabelFormat READ yLabelFormat WRITE SetYLabelFormat)
  Q_PROPERTY(Kelvo::plot::TStringFloatFormat XLabelFormat READ xLabelFormat WRITE SetXLabelFormat)
  Q_PROPERTY(int PointSize READ pointSize WRITE SetPointSize)
  // Off by default: traces keep their stepped pixels.
  Q_PROPERTY(bool antialiased READ antialiased WRITE setAntialiased)
  Q_PROPERTY(bool MouseControl MEMBER MouseControl)
  Q_PROPERTY(bool ShowVertGrid READ showVertGrid WRITE SetShowVertGrid)
  Q_PROPERTY(bool ShowHorzGrid READ showHorzGrid WRITE SetShowHorzGrid)
  Q_PROPERTY(bool ShowVertTicks READ showVertTicks WRITE SetShowVertTicks)
  Q_PROPERTY(bool ShowHorzTicks READ showHorzTicks WRITE SetShowHorzTicks)
  Q_PROPERTY(int VertTickLength READ vertTickLength WRITE SetVertTickLength)
  Q_PROPERTY(int HorzTickLength READ horzTickLength WRITE SetHorzTickLength)
  Q_PROPERTY(int NumVertGrid READ numVertGrid WRITE SetNumVertGrid)
  Q_PROPERTY(int NumHorzGrid READ numHorzGrid WRITE SetNumHorzGrid)
  Q_PROPERTY(QColor GridColor READ gridColor WRITE SetGridColor)
  Q_PROPERTY(double MouseX READ mouseX)
  Q_PROPERTY(double MouseY READ mouseY)
  Q_PROPERTY(bool ShowXTitle READ showXTitle WRITE SetShowXTitle)
  Q_PROPERTY(bool ShowYTitle READ showYTitle WRITE SetShowYTitle)
  Q_PROPERTY(bool ShowPlotTitle READ showPlotTitle WRITE SetShowPlotTitle)
  Q_PROPERTY(QString XTitle READ xTitle WRITE SetXTitle)
  Q_PROPERTY(QString YTitle READ yTitle WRITE SetYTitle)
  Q_PROPERTY(QString PlotTitle READ plotTitle WRITE SetPlotTitle)
  Q_PROPERTY(QFont PlotTitleFont READ plotTitleQFont WRITE setPlotTitleQFont)
  Q_PROPERTY(QFont AxisTitleFont READ axisTitleQFont WRITE setAxisTitleQFont)
  Q_PROPERTY(QFont AxisLabelFont READ axisLabelQFont WRITE setAxisLabelQFont)
  Q_PROPERTY(QFont MouseCoordFont READ mouseCoordQFont WRITE setMouseCoordQFont)
  Q_PROPERTY(Kelvo::plot::TFFTNumber FFTNuimber MEMBER FFTNuimber)
  Q_PROPERTY(Kelvo::plot::TSampleRate SampleRate MEMBER SampleRate)
  Q_PROPERTY(int dp_BlockNum READ blockNum WRITE setBlockNum)
  Q_PROPERTY(int dp_ActiveBlock READ activeBlock WRITE setActiveBlockindex)
  Q_PROPERTY(int dp_mon_OffsetX READ monOffsetX WRITE setMon_OffsetX)
  Q_PROPERTY(int dp_mon_OffsetY READ monOffsetY WRITE setMon_OffsetY)
  Q_PROPERTY(bool dp_isNeedLRSmallBlock READ isNeedLRSmallBlock WRITE setIsDrawLRSmallBlock)

public:
  explicit CLFFt(QWidget *parent = nullptr);
  // A new plot beside `other` (same parent) with its plots and properties.
  CLFFt(const CLFFt &other);
  ~CLFFt() override;

  // --- plot data ---
  bool FFTDraw(const double *x, const double *y, int n, int plotNumber, TColor color,
               plot::TPlotStyle style);
  bool FFTDraw(const double *y, int n, int plotNumber, TColor color, plot::TPlotStyle style);
  bool FFTDraw(const double *y, int n, double x0, double x1, int plotNumber, TColor color,
               plot::TPlotStyle style);
  bool RemovePlot(int plotNumber);
  bool SetPlotColor(TColor color, int plotNumber);
  bool SetPlotStyle(plot::TPlotStyle style, int plotNumber);
  bool GetPlotColor(TColor &color, int plotNumber) const;
  bool GetPlotStyle(plot::TPlotStyle &style, int plotNumber) const;
  bool GetPlotNumPoints(int &n, int plotNumber) const;
  bool GetPlotX(double *out, int plotNumber) const;
  bool GetPlotY(double *out, int plotNumber) const;
  void AssignPlot(const CLFFt *src);
  void AssignPlotData(const CLFFt *src);
  void AppendPlotData(const CLFFt *src);
  void AssignPlotProperties(const CLFFt *src);
  // The plots from the head (the latest added first).
  const std::vector<TPlotListMember> &plots() const { return m_painter->plots(); }

  // --- scales ---
  void SetXYMinMax(double xMin, double xMax, double yMin, double yMax);
  void CalculateLogMaxMin();
  void CompareMaxMin();
  void FindXMaxMin();
  void FindYMaxMin();
  double ScreenX(double v) const { return xMap().toPixel(v); }
  double ScreenY(double v) const { return yMap().toPixel(v); }
  double FFTScreenX(double v) const { return ScreenX(v); }
  double FFTScreenY(double v) const { return ScreenY(v); }
  double PlotX(double px) const;
  double PlotY(double py) const;
  ScaleMap xMap() const;
  ScaleMap yMap() const;

  // --- drawing ---
  void Change();
  void Redraw();
  void DrawPlotsAndLabels();
  void DrawAllPlots();
  void DrawOnePlot(const TPlotListMember &plot);
  void RedrawScreen();
  void ClearPlot();
  void UpdatePaintPage(TPaintPage &page);
  void ResizePaintPage();
  void SetFwaveType(unsigned char waveType);
  int GetPlotWidth() const { return page(PlotPage).width(); }
  int GetPlotHeight() const { return page(PlotPage).height(); }
  bool SetPlotWidth(int w);

  // --- frame ---
  void DrawAxis();
  void DrawGrid();
  void DrawTicks();
  void DrawXAxisLabels();
  void DrawYAxisLabels();
  void DrawTitles();

  // --- blocks and user marks ---
  void DrawBlock(double y, double x, TColor fillColor, TColor frameColor, TColor textColor,
                 int index, int kind, bool hidden);
  void SetFBlockType(unsigned char kind, int index);
  void setQIndex(unsigned char q, int index);
  void BlockPaint();
  void DrawQBlock(int index);
  void setBlockNum(unsigned char n);
  void setActiveBlockindex(unsigned char index);
  void setIsDrawLRSmallBlock(bool on);
  void setMon_OffsetX(unsigned char v);
  void setMon_OffsetY(unsigned char v);
  double getQBlock_leftX(int index) const;
  double getQBlock_RightX(int index) const;
  QPoint GetBlockPos(int index) const;
  const PlotBlockSlots &blocks() const { return m_painter->blocks(); }
  void DrawUserGrid(double x, TColor color);
  void DrawUserGrid(double x, double y, TColor color);
  void DrawUserGrid(double y, double x, TColor color, int index, bool hidden);
  void drawTextA(int fontSize, int x, int y, TColor color, const char *text, int index);

  // --- mouse ---
  virtual void MouseDown1(plot::TMouseButton button, plot::TShiftState shift, int x, int y);
  virtual void MouseMove1(plot::TShiftState shift, int x, int y);
  virtual void MouseUp1(plot::TMouseButton button, plot::TShiftState shift, int x, int y);
  virtual void DblClick1();
  void DrawMouseCoord();
  // The zoom box while one is dragged; left(), top(), right(), bottom() are its edges.
  std::optional<QRect> zoomBox() const { return m_mouse.zoomBox(); }

  // --- pages ---
  // Reading the pages or the screen image first draws the changes still due.
  const TPaintPage &page(PageId id) const { return settled().page(id); }
  // What the control shows: the presented pages.
  const QImage &screen() const { return settled().screen(); }

  // --- export ---
  // Draws the plot onto `p` in control coordinates, as lines, paths and text.
  void render(QPainter &p) const;
  // Each returns an error text, empty when the file was written. `size` (logical pixels;
  // invalid: the control's) and `ratio` give the picture's pixels.
  QString exportImage(const QString &path, QSize size = {}, qreal ratio = 1) const;
  QString exportSvg(const QString &path) const;
  QString exportPdf(const QString &path) const;

  // --- properties ---
  QColor color() const { return tcolor::toQColor(m_painter->color(), palette()); }
  void setColor(TColor c);
  void setColor(const QColor &c) { setColor(tcolor::fromQColor(c)); }
  bool autoRedraw() const { return m_painter->autoRedraw(); }
  QColor axisColor() const { return tcolor::toQColor(m_painter->axisColor(), palette()); }
  plot::TAxisStyle axisStyle() const { return m_painter->axisStyle(); }
  plot::TAxisFormat xAxisFormat() const { return xAxis().format; }
  plot::TAxisFormat yAxisFormat() const { return yAxis().format; }
  // The switches of the texts around the plot as set; whether the layout found room for them
  // is measuredLayout().
  bool showXLabel() const { return xAxis().showLabel; }
  bool showYLabel() const { return yAxis().showLabel; }
  LayoutResult measuredLayout() const { return m_painter->measureLayout().result; }
  // Whether the frequency labels are on the pages as last laid out (reads, measures nothing).
  bool xLabelShown() const { return m_painter->labelShown(XAxis); }
  bool yAutoScale() const { return yAxis().autoScale; }
  bool xAutoScale() const { return xAxis().autoScale; }
  double yMax() const { return yAxis().max; }
  double yMin() const { return yAxis().min; }
  double xMax() const { return xAxis().max; }
  double xMin() const { return xAxis().min; }
  bool showCoordinates() const { return m_painter->showCoordinates(); }
  int yLabelPrecision() const { return yAxis().labelPrecision; }
  int xLabelPrecision() const { return xAxis().labelPrecision; }
  int xLabelDigits() const { return xAxis().labelDigits; }
  int yLabelDigits() const { return yAxis().labelDigits; }
  plot::TStringFloatFormat yLabelFormat() const { return yAxis().labelFormat; }
  plot::TStringFloatFormat xLabelFormat() const { return xAxis().labelFormat; }
  int pointSize() const { return m_painter->pointSize(); }
  bool antialiased() const { return m_painter->antialiased(); }
  void setAntialiased(bool on) { m_painter->setAntialiased(on); }
  bool showVertGrid() const { return xAxis().showGrid; }
  bool showHorzGrid() const { return yAxis().showGrid; }
  bool showVertTicks() const { return xAxis().showTicks; }
  bool showHorzTicks() const { return yAxis().showTicks; }
  int vertTickLength() const { return xAxis().tickLength; }
  int horzTickLength() const { return yAxis().tickLength; }
  int numVertGrid() const { return xAxis().gridCount; }
  int numHorzGrid() const { return yAxis().gridCount; }
  QColor gridColor() const { return tcolor::toQColor(m_painter->gridColor(), palette()); }
  double mouseX() const { return m_mouse.valueX(); }
  double mouseY() const { return m_mouse.valueY(); }
  bool showXTitle() const { return xAxis().showTitle; }
  bool showYTitle() const { return yAxis().showTitle; }
  bool showPlotTitle() const { return m_painter->showPlotTitle(); }
  QString xTitle() const { return xAxis().title; }
  QString yTitle() const { return yAxis().title; }
  QString plotTitle() const { return m_painter->plotTitle(); }
  const TFontSpec &plotTitleFont() const { return m_painter->font(PlotPainter::FontPlotTitle); }
  const TFontSpec &axisTitleFont() const { return m_painter->font(PlotPainter::FontAxisTitle); }
  const TFontSpec &axisLabelFont() const { return m_painter->font(PlotPainter::FontAxisLabel); }
  const TFontSpec &mouseCoordFont() const { return m_painter->font(PlotPainter::FontMouseCoord); }
  // The faces of the four fonts as properties; their colours stay as they are.
  QFont plotTitleQFont() const { return plotTitleFont().font; }
  QFont axisTitleQFont() const { return axisTitleFont().font; }
  QFont axisLabelQFont() const { return axisLabelFont().font; }
  QFont mouseCoordQFont() const { return mouseCoordFont().font; }
  void setPlotTitleQFont(const QFont &f) { SetPlotTitleFont({f, plotTitleFont().color}); }
  void setAxisTitleQFont(const QFont &f) { SetAxisTitleFont({f, axisTitleFont().color}); }
  void setAxisLabelQFont(const QFont &f) { SetAxisLabelFont({f, axisLabelFont().color}); }
  void setMouseCoordQFont(const QFont &f) { SetMouseCoordFont({f, mouseCoordFont().color}); }
  uchar blockNum() const { return m_painter->blockNum(); }
  uchar activeBlock() const { return m_painter->activeBlock(); }
  uchar monOffsetX() const { return m_painter->monOffsetX(); }
  uchar monOffsetY() const { return m_painter->monOffsetY(); }
  bool isNeedLRSmallBlock() const { return m_painter->drawLRSmallBlock(); }
  unsigned char waveType() const { return m_painter->waveType(); }

  virtual void SetAutoRedraw(bool on);
  virtual void SetAxisColor(TColor c);
  void SetAxisColor(const QColor &c) { SetAxisColor(tcolor::fromQColor(c)); }
  virtual void SetAxisStyle(plot::TAxisStyle s);
  virtual void SetYAxisFormat(plot::TAxisFormat f);
  virtual void SetXAxisFormat(plot::TAxisFormat f);
  virtual void SetYLabelFormat(plot::TStringFloatFormat f);
  virtual void SetXLabelFormat(plot::TStringFloatFormat f);
  virtual void SetYLabelPrecision(int v);
  virtual void SetXLabelPrecision(int v);
  virtual void SetYLabelDigits(int v);
  virtual void SetXLabelDigits(int v);
  virtual void SetShowXLabel(bool on);
  virtual void SetShowYLabel(bool on);
  virtual void SetShowCoordinates(bool on);
  virtual void SetYAutoScale(bool on);
  virtual void SetXAutoScale(bool on);
  virtual void SetYMax(double v);
  virtual void SetYMin(double v);
  virtual void SetXMax(double v);
  virtual void SetXMin(double v);
  virtual void SetPointSize(int v);
  virtual void SetShowHorzGrid(bool on);
  virtual void SetShowVertGrid(bool on);
  virtual void SetShowHorzTicks(bool on);
  virtual void SetShowVertTicks(bool on);
  virtual void SetHorzTickLength(int v);
  virtual void SetVertTickLength(int v);
  virtual void SetNumHorzGrid(int v);
  virtual void SetNumVertGrid(int v);
  virtual void SetGridColor(TColor c);
  void SetGridColor(const QColor &c) { SetGridColor(tcolor::fromQColor(c)); }
  virtual void SetShowXTitle(bool on);
  virtual void SetShowYTitle(bool on);
  virtual void SetShowPlotTitle(bool on);
  virtual void SetXTitle(const QString &t);
  virtual void SetYTitle(const QString &t);
  virtual void SetPlotTitle(const QString &t);
  virtual void SetPlotTitleFont(const TFontSpec &f);
  virtual void SetAxisTitleFont(const TFontSpec &f);
  virtual void SetAxisLabelFont(const TFontSpec &f);
  virtual void SetMouseCoordFont(const TFontSpec &f);

  bool MouseControl = true;
  plot::TFFTNumber FFTNuimber = plot::n2048;
  plot::TSampleRate SampleRate = plot::n48000;

  QSize sizeHint() const override { return {300, 250}; }
  // Room for the labels, titles and a plot page of some size.
  QSize minimumSizeHint() const override { return {160, 120}; }

signals:
  void OnChange(CLFFt *sender);
  void OnMouseDown(plot::TMouseButton button, plot::TShiftState shift, int x, int y);
  void OnMouseMove(plot::TShiftState shift, int x, int y);
  void OnMouseUp(plot::TMouseButton button, plot::TShiftState shift, int x, int y);
  void OnDblClick();

protected:
  void paintEvent(QPaintEvent *) override;
  void resizeEvent(QResizeEvent *) override;
  void mousePressEvent(QMouseEvent *) override;
  void mouseMoveEvent(QMouseEvent *) override;
  void mouseReleaseEvent(QMouseEvent *) override;
  void mouseDoubleClickEvent(QMouseEvent *) override;

private:
  PlotPainter::Host host();
  ControlExport exporter() const;
  void SetProperties();
  // A control that was not hidden on purpose draws, as a component does before its window
  // shows.
  bool shown() const;
  // The painter after the changes still due are drawn.
  PlotPainter &settled() const;
  const PlotAxis &xAxis() const { return m_painter->axis(XAxis); }
  const PlotAxis &yAxis() const { return m_painter->axis(YAxis); }

  std::unique_ptr<PlotPainter> m_painter;
  PlotMouse m_mouse;
};

} // namespace Kelvo
