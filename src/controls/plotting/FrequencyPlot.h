#pragma once

#include "controls/common/TColor.h"
#include "controls/plotting/PlotPages.h"
#include "controls/plotting/PlotTypes.h"
#include "controls/plotting/ScaleMap.h"

#include <QFont>
#include <QImage>
#include <QLine>
#include <QWidget>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace Kelvo {

// One plot of the frequency plot: its points and how they are drawn.
struct TPlotListMember
{
  std::vector<double> X, Y;
  TColor Color = tcolor::clLime;
  plot::TPlotStyle Style = plot::Lines;
  int NumPoints = 0;
  int PlotNumber = 0;
  bool xAscending = false; // X never decreases: the drawing finds pixel columns by search
};

// A font with its colour, as the plot's pages use it.
struct TFontSpec
{
  QFont font;
  TColor color = tcolor::clLime;
};

// The 15 filter block slots of the plot.
struct PlotBlockSlots
{
  static constexpr int Count = 15;
  std::array<quint8, Count> kind;
  std::array<double, Count> X{}, Y{};
  std::array<bool, Count> hidden{};
  std::array<quint8, Count> q;
  std::array<TColor, Count> fill, text, frame;

  PlotBlockSlots();
  static bool valid(int i) { return i >= 0 && i < Count; }
};

// A frequency plot: curves of X/Y points on linear or log scales, with a frame of grid,
// ticks, frequency and dB labels and titles, filter blocks with Q squares, user marks, and
// mouse pan, stretch, zoom box and a coordinates read-out. Everything is drawn on off-screen
// pages that are copied onto the control when they change.
class CLFFt : public QWidget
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
  const std::vector<TPlotListMember> &plots() const { return m_plots; }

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
  void SetFwaveType(unsigned char waveType) { m_waveType = waveType; }
  int GetPlotWidth() const { return m_pages[PlotPage].width(); }
  int GetPlotHeight() const { return m_pages[PlotPage].height(); }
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
  const PlotBlockSlots &blocks() const { return m_blocks; }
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
  std::optional<QRect> zoomBox() const { return m_zoomRect; }

  // --- pages ---
  const TPaintPage &page(PageId id) const { return m_pages[id]; }
  // What the control shows: the presented pages.
  const QImage &screen() const { return m_screen; }

  // --- properties ---
  QColor color() const { return tcolor::toQColor(m_color, palette()); }
  void setColor(TColor c);
  void setColor(const QColor &c) { setColor(tcolor::fromQColor(c)); }
  bool autoRedraw() const { return m_autoRedraw; }
  QColor axisColor() const { return tcolor::toQColor(m_axisColor, palette()); }
  plot::TAxisStyle axisStyle() const { return m_axisStyle; }
  plot::TAxisFormat xAxisFormat() const { return m_xFormat; }
  plot::TAxisFormat yAxisFormat() const { return m_yFormat; }
  bool showXLabel() const { return m_showXLabel; }
  bool showYLabel() const { return m_showYLabel; }
  bool yAutoScale() const { return m_yAutoScale; }
  bool xAutoScale() const { return m_xAutoScale; }
  double yMax() const { return m_yMax; }
  double yMin() const { return m_yMin; }
  double xMax() const { return m_xMax; }
  double xMin() const { return m_xMin; }
  bool showCoordinates() const { return m_showCoordinates; }
  int yLabelPrecision() const { return m_yLabelPrecision; }
  int xLabelPrecision() const { return m_xLabelPrecision; }
  int xLabelDigits() const { return m_xLabelDigits; }
  int yLabelDigits() const { return m_yLabelDigits; }
  plot::TStringFloatFormat yLabelFormat() const { return m_yLabelFormat; }
  plot::TStringFloatFormat xLabelFormat() const { return m_xLabelFormat; }
  int pointSize() const { return m_pointSize; }
  bool showVertGrid() const { return m_showVertGrid; }
  bool showHorzGrid() const { return m_showHorzGrid; }
  bool showVertTicks() const { return m_showVertTicks; }
  bool showHorzTicks() const { return m_showHorzTicks; }
  int vertTickLength() const { return m_vertTickLength; }
  int horzTickLength() const { return m_horzTickLength; }
  int numVertGrid() const { return m_numVertGrid; }
  int numHorzGrid() const { return m_numHorzGrid; }
  QColor gridColor() const { return tcolor::toQColor(m_gridColor, palette()); }
  double mouseX() const { return m_mouseX; }
  double mouseY() const { return m_mouseY; }
  bool showXTitle() const { return m_showXTitle; }
  bool showYTitle() const { return m_showYTitle; }
  bool showPlotTitle() const { return m_showPlotTitle; }
  QString xTitle() const { return m_xTitle; }
  QString yTitle() const { return m_yTitle; }
  QString plotTitle() const { return m_plotTitle; }
  const TFontSpec &plotTitleFont() const { return m_fonts[FontPlotTitle]; }
  const TFontSpec &axisTitleFont() const { return m_fonts[FontAxisTitle]; }
  const TFontSpec &axisLabelFont() const { return m_fonts[FontAxisLabel]; }
  const TFontSpec &mouseCoordFont() const { return m_fonts[FontMouseCoord]; }
  // The faces of the four fonts as properties; their colours stay as they are.
  QFont plotTitleQFont() const { return m_fonts[FontPlotTitle].font; }
  QFont axisTitleQFont() const { return m_fonts[FontAxisTitle].font; }
  QFont axisLabelQFont() const { return m_fonts[FontAxisLabel].font; }
  QFont mouseCoordQFont() const { return m_fonts[FontMouseCoord].font; }
  void setPlotTitleQFont(const QFont &f) { SetPlotTitleFont({f, plotTitleFont().color}); }
  void setAxisTitleQFont(const QFont &f) { SetAxisTitleFont({f, axisTitleFont().color}); }
  void setAxisLabelQFont(const QFont &f) { SetAxisLabelFont({f, axisLabelFont().color}); }
  void setMouseCoordQFont(const QFont &f) { SetMouseCoordFont({f, mouseCoordFont().color}); }
  uchar blockNum() const { return m_blockNum; }
  uchar activeBlock() const { return m_activeBlock; }
  uchar monOffsetX() const { return m_monOffsetX; }
  uchar monOffsetY() const { return m_monOffsetY; }
  bool isNeedLRSmallBlock() const { return m_needLRSmallBlock; }
  unsigned char waveType() const { return m_waveType; }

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
  enum FontId { FontPlotTitle, FontAxisTitle, FontAxisLabel, FontMouseCoord, FontCount };

  void SetProperties();
  void Initialize();
  void CleanUp();
  bool shown() const;
  bool addOrReplace(const double *x, const double *y, int n, int plotNumber, TColor color,
                    plot::TPlotStyle style);
  TPlotListMember *find(int plotNumber);
  const TPlotListMember *find(int plotNumber) const;
  void afterBoundsChange();
  void refresh(void (CLFFt::*draw)());
  void fillPage(TPaintPage &page);
  void presentDirect(const TPaintPage &page);
  void drawZoomBox(const QRect &edges);
  QColor qcolor(TColor c) const;

  TColor m_color = tcolor::clBlack;
  bool m_autoRedraw = true;
  TColor m_axisColor = tcolor::clLime;
  plot::TAxisStyle m_axisStyle = plot::CenteredBox;
  plot::TAxisFormat m_xFormat = plot::Linear, m_yFormat = plot::Linear;
  bool m_showXLabel = true, m_showYLabel = true;
  bool m_yAutoScale = false, m_xAutoScale = false;
  double m_yMax = 30, m_yMin = -30, m_xMax = 1024, m_xMin = 278;
  bool m_showCoordinates = true;
  int m_yLabelPrecision = 3, m_xLabelPrecision = 4, m_xLabelDigits = 2, m_yLabelDigits = 8;
  plot::TStringFloatFormat m_yLabelFormat = plot::sffGeneral, m_xLabelFormat = plot::sffGeneral;
  int m_pointSize = 1;
  bool m_showVertGrid = true, m_showHorzGrid = true, m_showVertTicks = true, m_showHorzTicks = true;
  int m_vertTickLength = 6, m_horzTickLength = 6, m_numVertGrid = 10, m_numHorzGrid = 5;
  TColor m_gridColor = tcolor::clGreen;
  double m_mouseX = 0, m_mouseY = 0;
  bool m_showXTitle = true, m_showYTitle = true, m_showPlotTitle = true;
  QString m_xTitle, m_yTitle, m_plotTitle;
  uchar m_blockNum = 10, m_activeBlock = 0, m_monOffsetX = 35, m_monOffsetY = 26;
  bool m_needLRSmallBlock = true;

  std::vector<TPlotListMember> m_plots; // front is the head
  QSize m_laidOutSize{0, 0};
  std::array<TFontSpec, FontCount> m_fonts;
  double m_logXMin = 0, m_logXMax = 0, m_logYMin = 0, m_logYMax = 0;
  // mouse
  QPoint m_last{0, 0}, m_anchor{0, 0};
  bool m_pan = false, m_stretch = false, m_zoom = false;
  std::optional<QRect> m_zoomRect; // left(), top(), right(), bottom() are the box edges
  std::array<TPaintPage, PageCount> m_pages;
  unsigned char m_waveType = 0;
  PlotBlockSlots m_blocks;
  // The reduced segments of each Lines plot, for the maps and page they were made for: a
  // redraw without new data or a new scale (blocks, labels, titles) reuses them.
  struct CurveCache
  {
    ScaleMap xMap, yMap;
    QSize page;
    std::vector<QLine> segments;
  };
  std::map<int, CurveCache> m_curveCache; // by plot number; dropped when the data changes
  bool m_coordShown = false;              // the read-out page holds a drawn read-out
  bool m_stale = false;          // changed since the last drawing, not drawn (AutoRedraw off)
  bool m_plotBrushClear = false; // text on the plot page without background, after drawTextA
  QImage m_screen;
};

} // namespace Kelvo
