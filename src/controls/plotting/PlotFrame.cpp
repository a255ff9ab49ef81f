// The frame of the frequency plot: axis lines, grid, ticks, labels and titles.
#include "controls/plotting/AxisTicks.h"
#include "controls/plotting/GdiCanvas.h"
#include "controls/plotting/PlotPainter.h"

#include <QPainter>

namespace Kelvo {

// Paints onto the plot page's bitmap without presenting it, as drawGrid and drawTicks do too; the
// label and title methods fill and present pages of their own.
void PlotPainter::drawAxis()
{
  TPaintPage &page = m_pages[PlotPage];
  if (!shown() || page.Bitmap.isNull())
    return;
  QPainter p(canvas(page));
  // Axis lines, grid and ticks are hairlines: one device pixel at any ratio.
  const QColor c = qcolor(m_model.look.axisColor);
  const int w = page.width(), h = page.height();
  const PlotAxis &x = m_model.axes[XAxis], &y = m_model.axes[YAxis];
  const auto box = [&] {
    if (w < 1 || h < 1)
      return;
    // The box lies on the outermost pixels of the page: with a width of 400 the right line stands
    // at column 399.
    hairline::draw(p, QLine(0, 0, w - 1, 0), c);
    hairline::draw(p, QLine(0, h - 1, w - 1, h - 1), c);
    hairline::draw(p, QLine(0, 0, 0, h - 1), c);
    hairline::draw(p, QLine(w - 1, 0, w - 1, h - 1), c);
  };
  const auto centred = [&] {
    // With an empty range there is no scale to place the value 0 on, so that line is left out.
    // Each axis is tested by itself, and one line can appear without the other.
    if (y.max != y.min) {
      const int y0 = toPixelInt(screenPos(YAxis, 0));
      gdi::hairLine(p, 0, y0, w, y0, c);
    }
    if (x.max != x.min) {
      const int x0 = toPixelInt(screenPos(XAxis, 0));
      gdi::hairLine(p, x0, 0, x0, h, c);
    }
  };
  switch (m_model.look.axisStyle) {
  case plot::Box: box(); break;
  case plot::Centered: centred(); break;
  case plot::CenteredBox:
    box();
    centred();
    break;
  case plot::LB:
    gdi::hairLine(p, 0, 0, 0, h - 1, c);
    gdi::hairLine(p, 0, h - 1, w, h - 1, c);
    break;
  case plot::None: break;
  }
}

namespace {

// The vertical lines of the grid and ticks: the frequency grid on a linear axis, decades
// otherwise.
std::vector<int> verticalLines(const PlotAxis &x, const ScaleMap &xm,
                               const PlotPainter::FrequencyGrid &grid)
{
  // Grid and ticks both take their positions from here, so a tick stands at the same column as its
  // grid line.
  return axis::verticalLinePixels(xm, x.format, x.min, x.max, x.gridCount, grid.fft, grid.rate);
}

std::vector<int> horizontalLines(const PlotAxis &y, const ScaleMap &ym)
{
  return axis::horizontalLinePixels(ym, y.format, y.min, y.max, y.gridCount);
}

} // namespace

// The lines span the whole page. The y axis switches the horizontal lines and the x axis the
// vertical ones, independently of each other.
void PlotPainter::drawGrid()
{
  TPaintPage &page = m_pages[PlotPage];
  if (page.Bitmap.isNull())
    return;
  QPainter p(canvas(page));
  const QColor c = qcolor(m_model.look.gridColor);
  const int w = page.width(), h = page.height();
  const PlotAxis &x = m_model.axes[XAxis], &y = m_model.axes[YAxis];
  if (y.showGrid)
    for (int py : horizontalLines(y, map(YAxis)))
      gdi::hairLine(p, 0, py, w, py, c);
  if (x.showGrid)
    for (int px : verticalLines(x, map(XAxis), m_host.frequencyGrid()))
      gdi::hairLine(p, px, 0, px, h, c);
}

void PlotPainter::drawTicks()
{
  TPaintPage &page = m_pages[PlotPage];
  if (page.Bitmap.isNull())
    return;
  QPainter p(canvas(page));
  const QColor c = qcolor(m_model.look.axisColor);
  const int h = page.height();
  const PlotAxis &x = m_model.axes[XAxis], &y = m_model.axes[YAxis];
  // Ticks of the y axis start at the left edge and run inwards by tickLength.
  if (y.showTicks)
    for (int py : horizontalLines(y, map(YAxis)))
      gdi::hairLine(p, 0, py, y.tickLength, py, c);
  if (x.showTicks) {
    // Ticks of the frequency grid reach two pixels further than those of a log axis.
    const int reach = x.tickLength + (x.format == plot::Linear ? 2 : 0);
    // These ticks start at the bottom and run upwards: a tickLength of 5 on a linear axis gives a
    // reach of 7, so on a page 300 high they go from 300 to 293.
    for (int px : verticalLines(x, map(XAxis), m_host.frequencyGrid()))
      gdi::hairLine(p, px, h, px, h - reach, c);
  }
}

// Frequencies below the plot, levels left of it.
void PlotPainter::drawAxisLabels(AxisId id)
{
  const PlotAxis &a = m_model.axes[id];
  TPaintPage &page = m_pages[id == XAxis ? XLabelPage : YLabelPage];
  if (!labelShown(id) || page.Bitmap.isNull())
    return;
  // Clears the labels of the previous drawing, which may have stood at other places.
  fillPage(page);
  {
    // The block ends the painter before updatePaintPage, so the bitmap is complete when it is
    // presented.
    QPainter p(canvas(page));
    p.setFont(page.font);
    const QColor back = qcolor(m_model.look.color);
    // Label placement depends on the text's size, so the metrics are read only after the page's
    // font has been set.
    const std::vector<axis::Label> labels =
        id == XAxis
            ? axis::frequencyAxisLabels(map(XAxis), p.fontMetrics())
            : axis::levelAxisLabels(map(YAxis), a.format, a.min, a.max, a.gridCount, a.labelFormat,
                                    a.labelPrecision, a.labelDigits, p.fontMetrics(), page.width());
    for (const axis::Label &l : labels)
      gdi::textOut(p, l.pos.x(), l.pos.y(), l.text, page.fontColor, &back);
  }
  updatePaintPage(page);
}

void PlotPainter::drawTitles()
{
  settleExcept(RedoTitles);
  const QColor back = qcolor(m_model.look.color);
  // Fills the page, writes one text placed by `at` (given the text's width and height) and
  // presents the page.
  const auto title = [&](PageId id, const QString &text, auto at) {
    TPaintPage &page = m_pages[id];
    fillPage(page);
    if (!page.Bitmap.isNull()) {
      QPainter p(canvas(page));
      p.setFont(page.font);
      const QFontMetrics fm = p.fontMetrics();
      // The position can only be worked out here, once the painter has the page's font and the
      // text can be measured.
      const QPoint pos = at(fm.horizontalAdvance(text), fm.height());
      gdi::textOut(p, pos.x(), pos.y(), text, page.fontColor, &back);
    }
    updatePaintPage(page);
  };
  const TPaintPage &plotPage = m_pages[PlotPage];
  const PlotAxis &x = m_model.axes[XAxis], &y = m_model.axes[YAxis];
  if (plotTitleShown())
    title(PlotTitlePage, m_model.look.plotTitle, [&](int tw, int th) {
      // Centred over the plot, not over the title page: a plot page 400 wide at left 50 and a text
      // 100 wide give x = 150 + 50 = 200. Vertically, a page 30 high and a text 12 high give y =
      // 12, which leaves half a text height below.
      return QPoint((plotPage.width() - tw) / 2 + plotPage.ScreenRect.left(),
                    m_pages[PlotTitlePage].height() - (3 * th) / 2);
    });
  if (titleShown(XAxis))
    title(XTitlePage, x.title, [&](int tw, int th) {
      const TPaintPage &page = m_pages[XTitlePage];
      return QPoint((page.width() - tw) / 2, page.height() - (3 * th) / 2);
    });
  // The text's width is measured along the page's height, as for a title running vertically: a
  // plot 300 high and a text 100 wide give y = 100, with half a text height to the left.
  if (titleShown(YAxis))
    title(YTitlePage, y.title,
          [&](int tw, int th) { return QPoint(th / 2, (plotPage.height() - tw) / 2); });
  // The right margin carries no text, but it is filled and presented in the same pass so that it
  // takes on the current background.
  fillPage(m_pages[RightMarginPage]);
  updatePaintPage(m_pages[RightMarginPage]);
}

} // namespace Kelvo
