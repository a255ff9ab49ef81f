#pragma once

#include "controls/common/TColor.h"
#include "controls/plotting/LabelCache.h"
#include "controls/plotting/PlotAxis.h"
#include "controls/plotting/PlotBlocks.h"
#include "controls/plotting/PlotCompositor.h"
#include "controls/plotting/PlotData.h"
#include "controls/plotting/PlotItems.h"
#include "controls/plotting/PlotModel.h"
#include "controls/plotting/PlotPages.h"
#include "controls/plotting/PlotScheduler.h"
#include "controls/plotting/PlotTypes.h"
#include "controls/plotting/ScaleMap.h"

#include <QImage>
#include <QLine>
#include <QList>
#include <QPicture>
#include <QSize>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <type_traits>
#include <vector>

namespace Kelvo {

// The drawing of the frequency plot, apart from the control that shows it. It holds the model
// (plots, axes, look, blocks) and the off-screen pages, and runs each drawing through the same
// steps: what the scheduler has due, the layout of the pages, the items drawing onto them
// through the scale maps, and the compositor copying the pages to the screen image. A change
// of the model is stored at once and drawn later, once for any number of changes (see
// settle()); the drawing calls draw at once, after what is due that they do not draw
// themselves.
class KELVO_CONTROLS_EXPORT PlotPainter
{
public:
  using FontId = PlotLook::FontId;
  static constexpr FontId FontPlotTitle = PlotLook::FontPlotTitle,
                          FontAxisTitle = PlotLook::FontAxisTitle,
                          FontAxisLabel = PlotLook::FontAxisLabel,
                          FontMouseCoord = PlotLook::FontMouseCoord;
  static constexpr int FontCount = PlotLook::FontCount;

  using Redo = PlotScheduler::Redo;
  static constexpr unsigned RedoLayout = PlotScheduler::RedoLayout,
                            RedoCoordClear = PlotScheduler::RedoCoordClear,
                            RedoPlots = PlotScheduler::RedoPlots,
                            RedoLabels = PlotScheduler::RedoLabels,
                            RedoTitles = PlotScheduler::RedoTitles,
                            RedoAxis = PlotScheduler::RedoAxis,
                            RedoBlocks = PlotScheduler::RedoBlocks,
                            RedoPlotsAndLabels = PlotScheduler::RedoPlotsAndLabels,
                            RedoAll = PlotScheduler::RedoAll;

  // The FFT size and the sample rate that the frequency grid of a linear X axis follows.
  struct FrequencyGrid
  {
    plot::TFFTNumber fft = plot::n2048;
    plot::TSampleRate rate = plot::n48000;
  };

  // What the painter asks of the control showing it.
  struct Host
  {
    std::function<QSize()> size;                  // the control's size
    std::function<bool()> shown;                  // false: the plot page and read-out are not drawn
    std::function<QColor(TColor)> colour;         // an opaque colour of the control's palette
    std::function<void(const QRect &)> update;    // control pixels of the screen image changed
    std::function<void()> schedule;               // something is due: call settle() soon
    std::function<FrequencyGrid()> frequencyGrid; // read whenever the grid is drawn
    std::function<qreal()> ratio;                 // the control's device pixel ratio; unset: 1
  };

  explicit PlotPainter(Host host);

  // --- changes and when they are drawn
  // Does what changes left to be redone.
  void settle() { settleExcept(0); }
  // The screen image for a paint of the control: laid out again after a resize, drawn again
  // after changes stored while AutoRedraw was off.
  const QImage &paint();
  // A new screen image when the control's size changed.
  void resizeScreen(QSize size);
  // Draws the whole plot onto `p` in control coordinates as lines, paths and text (the
  // read-out and zoom box aside), for export to vector formats; the screen image and the
  // pages stay as they are.
  void render(QPainter &p);

  // What is shown: plots, axes, look and blocks.
  const PlotModel &model() const { return m_model; }

  // --- plot data
  // Adds the plot or gives an existing one of that number new points; true when it existed.
  bool setPlotData(const double *x, const double *y, int n, int plotNumber, TColor color,
                   plot::TPlotStyle style);
  bool removePlot(int plotNumber);
  bool setPlotColor(TColor color, int plotNumber);
  bool setPlotStyle(plot::TPlotStyle style, int plotNumber);
  const TPlotListMember *find(int plotNumber) const;
  const std::vector<TPlotListMember> &plots() const { return m_model.plots; }
  void assignPlot(const PlotPainter &src);
  void assignPlotData(const PlotPainter &src);
  void appendPlotData(const PlotPainter &src);
  void assignProperties(const PlotPainter &src);
  // Empty plots, pages and curve cache; the default fonts.
  void initialize();

  // --- scales
  const PlotAxis &axis(AxisId id) const { return m_model.axes[id]; }
  void setXYMinMax(double xMin, double xMax, double yMin, double yMax);
  void calculateLogMaxMin();
  void compareMaxMin();
  // Bounds of the axis from the plots, when it scales itself.
  void findMaxMin(AxisId id);
  // The same for every axis that scales itself, with the corrections made once after.
  void fitToPlots();
  // The map of the axis onto the plot page.
  ScaleMap map(AxisId id) const;
  double screenPos(AxisId id, double v) const { return map(id).toPixel(v); }
  // The value at a control pixel.
  double valueAt(AxisId id, double controlPixel) const;

  // --- drawing
  // redraw(), drawPlotsAndLabels(), drawAllPlots() and drawTitles() first do what is due but
  // what they draw themselves.
  void redraw();
  void drawPlotsAndLabels();
  void drawAllPlots();
  void drawOnePlot(const TPlotListMember &plot);
  // The pages shown, the read-out aside, in the order they are copied to the screen.
  QList<PageId> shownPages() const;
  void redrawScreen();
  void clearPlot();
  // Presents the page; the plot page gets its blocks painted over it first.
  void updatePaintPage(TPaintPage &page);
  void layoutPages();
  bool setPlotWidth(int w);
  void drawAxis();
  void drawGrid();
  void drawTicks();
  void drawAxisLabels(AxisId id);
  void drawTitles();
  // The read-out of the values under the mouse, on its page.
  void drawMouseCoord(double x, double y);
  // Inverts the outline of the box on the screen image: drawn twice it is gone.
  void drawZoomBox(const QRect &edges);

  // --- blocks and user marks
  void drawBlock(double y, double x, TColor fillColor, TColor frameColor, TColor textColor,
                 int index, int kind, bool hidden);
  void setBlockKind(unsigned char kind, int index);
  void setQIndex(unsigned char q, int index);
  void blockPaint();
  void drawQBlock(int index);
  double qBlockLeftX(int index) const;
  double qBlockRightX(int index) const;
  QPoint blockPos(int index) const;
  const PlotBlockSlots &blocks() const { return m_model.blocks; }
  void drawUserGrid(double x, TColor color);
  void drawUserGrid(double x, double y, TColor color);
  void drawUserMark(double y, double x, TColor color, int index, bool hidden);
  void drawText(int fontSize, int x, int y, TColor color, const char *text, int index);

  // --- layout
  // What a layout at the current size and look gives, measured without placing or drawing
  // anything.
  struct MeasuredLayout
  {
    LayoutResult result;
    int yLabelPageMeasured = 0, yLabelPageLaidOut = 0;
  };
  MeasuredLayout measureLayout() const;
  // The texts around the plot as laid out: shown when asked for and given room.
  bool labelShown(AxisId id) const
  {
    return m_model.axes[id].showLabel && (id == XAxis ? m_layout.showXLabel : m_layout.showYLabel);
  }
  bool titleShown(AxisId id) const
  {
    return m_model.axes[id].showTitle && (id == XAxis ? m_layout.showXTitle : m_layout.showYTitle);
  }
  bool plotTitleShown() const { return m_model.look.showPlotTitle && m_layout.showPlotTitle; }

  // --- pages
  const TPaintPage &page(PageId id) const { return m_pages[id]; }
  const QImage &screen() const { return m_compositor.screen(); }

  // --- look
  TColor color() const { return m_model.look.color; }
  bool autoRedraw() const { return m_model.look.autoRedraw; }
  TColor axisColor() const { return m_model.look.axisColor; }
  plot::TAxisStyle axisStyle() const { return m_model.look.axisStyle; }
  bool showCoordinates() const { return m_model.look.showCoordinates; }
  int pointSize() const { return m_model.look.pointSize; }
  TColor gridColor() const { return m_model.look.gridColor; }
  bool showPlotTitle() const { return m_model.look.showPlotTitle; }
  const QString &plotTitle() const { return m_model.look.plotTitle; }
  const TFontSpec &font(FontId id) const { return m_model.look.fonts[id]; }
  uchar blockNum() const { return m_model.look.blockNum; }
  uchar activeBlock() const { return m_model.look.activeBlock; }
  uchar monOffsetX() const { return m_model.look.monOffsetX; }
  uchar monOffsetY() const { return m_model.look.monOffsetY; }
  bool drawLRSmallBlock() const { return m_model.look.needLRSmallBlock; }
  unsigned char waveType() const { return m_model.look.waveType; }
  bool antialiased() const { return m_model.look.antialiased; }

  // Setters given the value there is do nothing; a change is drawn by the next settle().
  void setColor(TColor c);
  void setAutoRedraw(bool on);
  void setAxisColor(TColor c);
  void setAxisStyle(plot::TAxisStyle s);
  void setAxisFormat(AxisId id, plot::TAxisFormat f);
  void setLabelFormat(AxisId id, plot::TStringFloatFormat f);
  void setLabelPrecision(AxisId id, int v);
  void setLabelDigits(AxisId id, int v);
  void setShowLabel(AxisId id, bool on);
  void setShowTitle(AxisId id, bool on);
  void setShowPlotTitle(bool on);
  void setShowCoordinates(bool on);
  void setAutoScale(AxisId id, bool on);
  void setMin(AxisId id, double v);
  void setMax(AxisId id, double v);
  void setPointSize(int v);
  void setShowGrid(AxisId id, bool on);
  void setShowTicks(AxisId id, bool on);
  void setTickLength(AxisId id, int v);
  void setGridCount(AxisId id, int v);
  void setGridColor(TColor c);
  void setTitle(AxisId id, const QString &t);
  void setPlotTitle(const QString &t);
  void setFont(FontId id, const TFontSpec &f);
  void setBlockNum(unsigned char n);
  void setActiveBlock(unsigned char index);
  void setDrawLRSmallBlock(bool on);
  void setMonOffsetX(unsigned char v);
  void setMonOffsetY(unsigned char v);
  void setAntialiased(bool on);
  // Applies to plots drawn from now on.
  void setWaveType(unsigned char waveType) { m_model.look.waveType = waveType; }

private:
  // Marks work to be redone. Layout is redone whatever AutoRedraw is; drawing only with
  // AutoRedraw on (or `always`), else the next paint redraws everything.
  void invalidate(unsigned redo, bool always = false);
  // Does what changes left to be redone, except what `covered` says the caller draws next.
  void settleExcept(unsigned covered);
  // Stores a new value and asks for `redo`; a value that is there already asks for nothing.
  template <typename T>
  void change(T &field, const std::type_identity_t<T> &value, unsigned redo, bool always = false)
  {
    if (field == value)
      return;
    field = value;
    invalidate(redo, always);
  }
  void afterDataChange();
  TPlotListMember *findPlot(int plotNumber);
  bool addOrReplace(const double *x, const double *y, int n, int plotNumber, TColor color,
                    plot::TPlotStyle style);
  void afterBoundsChange();
  // The width the Y label page needs for the labels of the current range.
  int yLabelPageNeeded() const;
  // A new layout (and everything drawn again) when that width is not the one laid out.
  unsigned labelColumnRedo() const;
  void followLabelColumn();
  void fillPage(TPaintPage &page);
  // Where drawing onto `page` goes: its picture, or while render() records, a new recording.
  QPaintDevice *canvas(TPaintPage &page);
  // Copies the page to the screen image, the blocks left as they are.
  void present(const TPaintPage &page);
  // The filter blocks and the active block's Q squares over the plot page.
  void paintBlocks();
  QColor qcolor(TColor c) const { return m_host.colour(c); }
  // The maps of the plot page and the palette, for an item drawing onto `page`.
  PlotItemView itemView(const TPaintPage &page) const;
  PlotGridItem gridItem() const;
  bool shown() const { return m_host.shown(); }
  qreal ratio() const { return m_host.ratio ? m_host.ratio() : 1.0; }

  Host m_host;
  PlotModel m_model;
  std::array<TPaintPage, PageCount> m_pages;
  std::map<int, PlotCurveItem> m_curveCache; // by plot number
  PlotCompositor m_compositor;
  LayoutResult m_layout; // of the pages as placed
  mutable LabelCache m_labels;
  QSize m_laidOutSize{0, 0};
  qreal m_laidOutRatio = 1;
  int m_yLabelPageLaidOut = 0, m_yLabelPageMeasured = 0;
  PlotScheduler m_scheduler;     // what settle() has to do
  bool m_coordShown = false;     // the read-out page holds a drawn read-out
  bool m_plotBrushClear = false; // text on the plot page without background, after drawText
  // While render() records: the drawing of each page since it was last filled.
  std::array<std::deque<QPicture>, PageCount> *m_record = nullptr;
};

} // namespace Kelvo
