/*
 * Decides where the pages of the plot lie on the control and gives a page its picture.
 * computePageLayout takes strips for titles and labels off the edges, leaves the rest to the plot
 * and tries again with texts switched off when they leave no room. It returns only rectangles and
 * switches; the painter then hands the rectangles to place.
 */
#include "controls/plotting/PlotPages.h"

#include "controls/common/PixelRatio.h"

#include <algorithm>

namespace Kelvo {

void TPaintPage::place(int l, int t, int r, int b, qreal ratio)
{
  ScreenRect = edges(l, t, r, b);
  const QSize size(std::max(r - l, 0), std::max(b - t, 0));
  // A picture that already fits is kept with its pixels.
  if (!pixelratio::fits(Bitmap, size, ratio))
    Bitmap = pixelratio::image(size, ratio);
  PageRect = QRect(QPoint(0, 0), size);
}

LayoutResult computePageLayout(const LayoutInput &input)
{
  LayoutInput in = input;
  LayoutResult out;
  // Each pass either places the pages or turns switches off; two passes switch off all there
  // is, the third then fits or leaves the pages where they were.
  for (int pass = 0; pass < 4; ++pass) {
    int left = -30, yTitleWidth = 0, bottom = in.height, labelBottom = in.height, top = 0;
    if (in.showXLabel)
      bottom = int(bottom - 1.2 * in.xLabelHeight);
    // With height 300 and both texts 15 high, bottom is 300 - 18 - 30 = 252 and labelBottom 270:
    // labels get 252 to 270, the title 270 to 300.
    if (in.showXTitle) {
      bottom -= 2 * in.xTitleHeight;
      labelBottom -= 2 * in.xTitleHeight;
    }
    // With the start at -30 this gives max(yLabelWidth - 26, yLabelPage): 80 and 40 make 54.
    if (in.showYLabel)
      left += std::max(in.yLabelWidth + 4, in.yLabelPage + 30);
    if (in.showYTitle) {
      left += 2 * in.yTitleHeight;
      yTitleWidth += 2 * in.yTitleHeight;
    }
    if (in.showPlotTitle)
      top += 2 * in.plotTitleHeight;
    if (in.showCoordinates)
      out.rects[CoordPage] =
          edges(in.width - in.coordWidth - 5, top + 4, in.width - 5, top + 2 * in.coordHeight + 12);
    const int cw = in.width, ch = in.height;
    // When top equals bottom, nothing is placed here and no height switch goes off: these pages
    // stay unset.
    if (top < bottom && left < cw) {
      out.rects[PlotPage] = edges(left, top, cw - 10, bottom);
      out.rects[XLabelPage] = edges(left, bottom, cw - 10, labelBottom);
      out.rects[XTitlePage] = edges(left, labelBottom, cw - 10, ch);
      out.rects[YLabelPage] = edges(yTitleWidth, top, left, ch);
      out.rects[YTitlePage] = edges(0, top, yTitleWidth, ch);
      out.rects[PlotTitlePage] = edges(0, 0, cw - 10, top);
      out.rects[RightMarginPage] = edges(cw - 10, 0, cw, ch);
    }
    bool again = false;
    if (top > bottom) {
      in.showPlotTitle = in.showXLabel = in.showXTitle = false;
      again = true;
    }
    if (left > cw) {
      in.showYLabel = in.showYTitle = false;
      again = true;
    }
    if (!again)
      break;
  }
  out.showXLabel = in.showXLabel;
  out.showXTitle = in.showXTitle;
  out.showYLabel = in.showYLabel;
  out.showYTitle = in.showYTitle;
  out.showPlotTitle = in.showPlotTitle;
  return out;
}

} // namespace Kelvo
