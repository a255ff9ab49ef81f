// The frame of the frequency plot: axis lines, grid, ticks, labels and titles.
#include "controls/plotting/AxisTicks.h"
#include "controls/plotting/GdiCanvas.h"
#include "controls/plotting/PlotItems.h"
#include "controls/plotting/PlotPainter.h"

#include <QPainter>

namespace Kelvo {

void PlotFrameItem::draw(QPainter &p, const PlotItemView &view) const
{
  // Axis lines, grid and ticks are hairlines: one device pixel at any ratio.
  const QColor c = view.colour(m_model.look.axisColor);
  const int w = view.page.width(), h = view.page.height();
  const PlotAxis &x = m_model.axes[XAxis], &y = m_model.axes[YAxis];
  const auto box = [&] {
    if (w < 1 || h < 1)
      return;
    hairline::draw(p, QLine(0, 0, w - 1, 0), c);
    hairline::draw(p, QLine(0, h - 1, w - 1, h - 1), c);
    hairline::draw(p, QLine(0, 0, 0, h - 1), c);
    hairline::draw(p, QLine(w - 1, 0, w - 1, h - 1), c);
  };
  const auto centred = [&] {
    if (y.max != y.min) {
      const int y0 = toPixelInt(view.y.toPixel(0));
      gdi::hairLine(p, 0, y0, w, y0, c);
    }
    if (x.max != x.min) {
      const int x0 = toPixelInt(view.x.toPixel(0));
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

std::vector<int> PlotGridItem::verticalLines(const ScaleMap &xm) const
{
  const PlotAxis &x = m_model.axes[XAxis];
  return axis::verticalLinePixels(xm, x.format, x.min, x.max, x.gridCount, m_fft, m_rate);
}

std::vector<int> PlotGridItem::horizontalLines(const ScaleMap &ym) const
{
  const PlotAxis &y = m_model.axes[YAxis];
  return axis::horizontalLinePixels(ym, y.format, y.min, y.max, y.gridCount);
}

void PlotGridItem::drawGrid(QPainter &p, const PlotItemView &view) const
{
  const QColor c = view.colour(m_model.look.gridColor);
  const int w = view.page.width(), h = view.page.height();
  if (m_model.axes[YAxis].showGrid)
    for (int py : horizontalLines(view.y))
      gdi::hairLine(p, 0, py, w, py, c);
  if (m_model.axes[XAxis].showGrid)
    for (int px : verticalLines(view.x))
      gdi::hairLine(p, px, 0, px, h, c);
}

void PlotGridItem::drawTicks(QPainter &p, const PlotItemView &view) const
{
  const QColor c = view.colour(m_model.look.axisColor);
  const int h = view.page.height();
  const PlotAxis &x = m_model.axes[XAxis], &y = m_model.axes[YAxis];
  if (y.showTicks)
    for (int py : horizontalLines(view.y))
      gdi::hairLine(p, 0, py, y.tickLength, py, c);
  if (x.showTicks) {
    // Ticks of the frequency grid reach two pixels further than those of a log axis.
    const int reach = x.tickLength + (x.format == plot::Linear ? 2 : 0);
    for (int px : verticalLines(view.x))
      gdi::hairLine(p, px, h, px, h - reach, c);
  }
}

void PlotLabelItem::draw(QPainter &p, const PlotItemView &view, const QColor &text) const
{
  const PlotAxis &a = m_model.axes[m_id];
  const QColor back = view.colour(m_model.look.color);
  const std::vector<axis::Label> labels =
      m_id == XAxis ? axis::frequencyAxisLabels(view.x, p.fontMetrics())
                    : axis::levelAxisLabels(view.y, a.format, a.min, a.max, a.gridCount,
                                            a.labelFormat, a.labelPrecision, a.labelDigits,
                                            p.fontMetrics(), view.page.width());
  for (const axis::Label &l : labels)
    gdi::textOut(p, l.pos.x(), l.pos.y(), l.text, text, &back);
}

void PlotPainter::drawAxis()
{
  TPaintPage &page = m_pages[PlotPage];
  if (!shown() || page.Bitmap.isNull())
    return;
  QPainter p(canvas(page));
  PlotFrameItem(m_model).draw(p, itemView(page));
}

PlotGridItem PlotPainter::gridItem() const
{
  const FrequencyGrid grid = m_host.frequencyGrid();
  return PlotGridItem(m_model, grid.fft, grid.rate);
}

void PlotPainter::drawGrid()
{
  TPaintPage &page = m_pages[PlotPage];
  if (page.Bitmap.isNull())
    return;
  QPainter p(canvas(page));
  gridItem().drawGrid(p, itemView(page));
}

void PlotPainter::drawTicks()
{
  TPaintPage &page = m_pages[PlotPage];
  if (page.Bitmap.isNull())
    return;
  QPainter p(canvas(page));
  gridItem().drawTicks(p, itemView(page));
}

void PlotPainter::drawAxisLabels(AxisId id)
{
  TPaintPage &page = m_pages[id == XAxis ? XLabelPage : YLabelPage];
  if (!labelShown(id) || page.Bitmap.isNull())
    return;
  fillPage(page);
  {
    QPainter p(canvas(page));
    p.setFont(page.font);
    PlotLabelItem(m_model, id).draw(p, itemView(page), page.fontColor);
  }
  present(page);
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
      const QPoint pos = at(fm.horizontalAdvance(text), fm.height());
      gdi::textOut(p, pos.x(), pos.y(), text, page.fontColor, &back);
    }
    present(page);
  };
  const TPaintPage &plotPage = m_pages[PlotPage];
  const PlotAxis &x = m_model.axes[XAxis], &y = m_model.axes[YAxis];
  if (plotTitleShown())
    title(PlotTitlePage, m_model.look.plotTitle, [&](int tw, int th) {
      return QPoint((plotPage.width() - tw) / 2 + plotPage.ScreenRect.left(),
                    m_pages[PlotTitlePage].height() - (3 * th) / 2);
    });
  if (titleShown(XAxis))
    title(XTitlePage, x.title, [&](int tw, int th) {
      const TPaintPage &page = m_pages[XTitlePage];
      return QPoint((page.width() - tw) / 2, page.height() - (3 * th) / 2);
    });
  if (titleShown(YAxis))
    title(YTitlePage, y.title,
          [&](int tw, int th) { return QPoint(th / 2, (plotPage.height() - tw) / 2); });
  fillPage(m_pages[RightMarginPage]);
  present(m_pages[RightMarginPage]);
}

} // namespace Kelvo
