// The frame of the frequency plot: axis lines, grid, ticks, labels and titles.
#include "controls/plotting/AxisTicks.h"
#include "controls/plotting/FrequencyPlot.h"
#include "controls/plotting/GdiCanvas.h"

#include <QPainter>

namespace Kelvo {

// Draws into the plot page's bitmap without presenting it, as DrawGrid() and DrawTicks() do; the
// label and title methods call UpdatePaintPage() themselves.
void CLFFt::DrawAxis()
{
  TPaintPage &page = m_pages[PlotPage];
  if (!shown() || page.Bitmap.isNull())
    return;
  QPainter p(&page.Bitmap);
  const QColor c = qcolor(m_axisColor);
  p.setPen(c);
  const int w = page.width(), h = page.height();
  const auto box = [&] {
    p.setBrush(Qt::NoBrush);
    // With a 1-pixel pen, drawRect() reaches one pixel past the width and height it is given, so w
    // - 1 puts the right edge on the last column, 399 on a 400-pixel page.
    p.drawRect(QRect(0, 0, w - 1, h - 1));
  };
  const auto centred = [&] {
    // Equal bounds have no span in which to place 0, so that line is left out; each axis is
    // checked separately.
    if (m_yMax != m_yMin) {
      const int y0 = toPixelInt(ScreenY(0));
      gdi::hvLine(p, 0, y0, w, y0);
    }
    if (m_xMax != m_xMin) {
      const int x0 = toPixelInt(ScreenX(0));
      gdi::hvLine(p, x0, 0, x0, h);
    }
  };
  switch (m_axisStyle) {
  case plot::Box: box(); break;
  case plot::Centered: centred(); break;
  case plot::CenteredBox:
    box();
    centred();
    break;
  case plot::LB:
    // This line stops at row h - 2, since hvLine() leaves out its last pixel. The bottom line
    // starts in the corner, so no pixel is drawn twice.
    gdi::hvLine(p, 0, 0, 0, h - 1);
    gdi::hvLine(p, 0, h - 1, w, h - 1);
    break;
  case plot::None: break;
  }
}

void CLFFt::DrawGrid()
{
  TPaintPage &page = m_pages[PlotPage];
  if (page.Bitmap.isNull())
    return;
  QPainter p(&page.Bitmap);
  p.setPen(qcolor(m_gridColor));
  const int w = page.width(), h = page.height();
  // DrawTicks() asks for its pixels with the same arguments, here and for the vertical lines.
  // Change both together, or the ticks no longer meet the grid lines.
  if (m_showHorzGrid)
    for (int y : axis::horizontalLinePixels(yMap(), m_yFormat, m_yMin, m_yMax, m_numHorzGrid))
      gdi::hvLine(p, 0, y, w, y);
  if (m_showVertGrid)
    for (int x : axis::verticalLinePixels(xMap(), m_xFormat, m_xMin, m_xMax, m_numVertGrid,
                                          FFTNuimber, SampleRate))
      gdi::hvLine(p, x, 0, x, h);
}

void CLFFt::DrawTicks()
{
  TPaintPage &page = m_pages[PlotPage];
  if (page.Bitmap.isNull())
    return;
  QPainter p(&page.Bitmap);
  p.setPen(qcolor(m_axisColor));
  const int h = page.height();
  if (m_showHorzTicks)
    for (int y : axis::horizontalLinePixels(yMap(), m_yFormat, m_yMin, m_yMax, m_numHorzGrid))
      gdi::hvLine(p, 0, y, m_horzTickLength, y);
  if (m_showVertTicks) {
    // Ticks of the frequency grid reach two pixels further than those of a log axis.
    const int reach = m_vertTickLength + (m_xFormat == plot::Linear ? 2 : 0);
    // Each tick starts at h, one row below the page, so its first pixel is clipped. Tick length 6
    // on a linear axis gives a reach of 8, seen on a 200-row page as rows 193 to 199.
    for (int x : axis::verticalLinePixels(xMap(), m_xFormat, m_xMin, m_xMax, m_numVertGrid,
                                          FFTNuimber, SampleRate))
      gdi::hvLine(p, x, h, x, h - reach);
  }
}

void CLFFt::DrawXAxisLabels()
{
  TPaintPage &page = m_pages[XLabelPage];
  if (!m_showXLabel || page.Bitmap.isNull())
    return;
  fillPage(page);
  {
    QPainter p(&page.Bitmap);
    // The font is set before the metrics are taken, as the labels are placed by them. The inner
    // block ends the painter before the page goes to UpdatePaintPage().
    p.setFont(page.font);
    const QColor back = qcolor(m_color);
    for (const axis::Label &l : axis::frequencyAxisLabels(xMap(), p.fontMetrics()))
      gdi::textOut(p, l.pos.x(), l.pos.y(), l.text, page.fontColor, &back);
  }
  UpdatePaintPage(page);
}

void CLFFt::DrawYAxisLabels()
{
  TPaintPage &page = m_pages[YLabelPage];
  if (!m_showYLabel || page.Bitmap.isNull())
    return;
  fillPage(page);
  {
    QPainter p(&page.Bitmap);
    p.setFont(page.font);
    const QColor back = qcolor(m_color);
    for (const axis::Label &l :
         axis::levelAxisLabels(yMap(), m_yFormat, m_yMin, m_yMax, m_numHorzGrid, m_yLabelFormat,
                               m_yLabelPrecision, m_yLabelDigits, p.fontMetrics(), page.width()))
      gdi::textOut(p, l.pos.x(), l.pos.y(), l.text, page.fontColor, &back);
  }
  UpdatePaintPage(page);
}

void CLFFt::DrawTitles()
{
  const QColor back = qcolor(m_color);
  // Fills the page, writes one text placed by `at` (given the text's width and height) and
  // presents the page.
  const auto title = [&](PageId id, const QString &text, auto at) {
    TPaintPage &page = m_pages[id];
    fillPage(page);
    if (!page.Bitmap.isNull()) {
      QPainter p(&page.Bitmap);
      p.setFont(page.font);
      const QFontMetrics fm = p.fontMetrics();
      const QPoint pos = at(fm.horizontalAdvance(text), fm.height());
      gdi::textOut(p, pos.x(), pos.y(), text, page.fontColor, &back);
    }
    UpdatePaintPage(page);
  };
  const TPaintPage &plotPage = m_pages[PlotPage];
  if (m_showPlotTitle)
    title(PlotTitlePage, m_plotTitle, [&](int tw, int th) {
      // Centred over the plot rather than over the title page: a plot 400 pixels wide starting at
      // 50 and a text 100 wide give x = 200.
      return QPoint((plotPage.width() - tw) / 2 + plotPage.ScreenRect.left(),
                    m_pages[PlotTitlePage].height() - (3 * th) / 2);
    });
  if (m_showXTitle)
    title(XTitlePage, m_xTitle, [&](int tw, int th) {
      const TPaintPage &page = m_pages[XTitlePage];
      return QPoint((page.width() - tw) / 2, page.height() - (3 * th) / 2);
    });
  if (m_showYTitle)
    title(YTitlePage, m_yTitle,
          [&](int tw, int th) { return QPoint(th / 2, (plotPage.height() - tw) / 2); });
  // The right margin carries no text; it is filled and presented whichever titles are shown.
  fillPage(m_pages[RightMarginPage]);
  UpdatePaintPage(m_pages[RightMarginPage]);
}

} // namespace Kelvo
