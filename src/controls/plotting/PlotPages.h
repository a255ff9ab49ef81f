#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <array>
#include <optional>

namespace Kelvo {

// One off-screen page of the plot: its picture, its place on the control and its own
// rectangle (0, 0, width, height).
struct KELVO_CONTROLS_EXPORT TPaintPage
{
  QImage Bitmap;
  QRect ScreenRect; // control pixels, (left, top) .. (right, bottom) exclusive
  QRect PageRect;
  QFont font;
  QColor fontColor;

  // Places the page at (l, t, r, b) and resizes its picture, which has `ratio` times as many
  // pixels each way; it is drawn in the logical pixels of the page.
  void place(int l, int t, int r, int b, qreal ratio = 1);
  int width() const { return PageRect.width(); }
  int height() const { return PageRect.height(); }
};

enum PageId {
  PlotPage,
  XLabelPage,
  YLabelPage,
  XTitlePage,
  YTitlePage,
  PlotTitlePage,
  CoordPage,
  RightMarginPage,
  PageCount
};

// What the page layout needs: the control size, the switches and the measured texts.
struct KELVO_CONTROLS_EXPORT LayoutInput
{
  int width = 0, height = 0;
  bool showXLabel = true, showXTitle = true, showYLabel = true, showYTitle = true;
  bool showPlotTitle = true, showCoordinates = true;
  int xLabelHeight = 0; // height of the XMin label
  int xTitleHeight = 0; // height of XTitle
  int yLabelWidth = 0;  // widest vertical label
  int yLabelPage = 0;   // width the Y label page needs at least for the labels shown now
  int yTitleHeight = 0; // height of YTitle
  int plotTitleHeight = 0;
  int coordWidth = 0, coordHeight = 0; // widest read-out text and its height
};

// The places of the pages as (left, top, right, bottom), and the switches the layout had to
// turn off for lack of room.
struct KELVO_CONTROLS_EXPORT LayoutResult
{
  std::array<std::optional<QRect>, PageCount> rects; // unset: the page keeps its place
  bool showXLabel = true, showXTitle = true, showYLabel = true, showYTitle = true;
  bool showPlotTitle = true;
};

KELVO_CONTROLS_EXPORT LayoutResult computePageLayout(const LayoutInput &in);

// A rectangle from edges, right and bottom exclusive.
inline QRect edges(int l, int t, int r, int b)
{
  return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

} // namespace Kelvo
