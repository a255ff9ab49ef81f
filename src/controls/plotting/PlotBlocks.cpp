// Filter blocks, their Q squares and the user marks of the frequency plot.
#include "controls/plotting/PlotBlocks.h"

#include "controls/plotting/GdiCanvas.h"
#include "controls/plotting/PlotPainter.h"

#include <QLoggingCategory>
#include <QPainter>

namespace Kelvo {

namespace {

Q_LOGGING_CATEGORY(lcPlotDebug, "kelvo.controls.plotting", QtInfoMsg)

// The Q spread in pixels: q x 0.2 in single precision, which for every byte value is q / 5.
double qSpread(quint8 q)
{
  return double(q) * double(0.2f);
}

} // namespace

PlotBlockSlots::PlotBlockSlots()
{
  kind.fill(1);
  q.fill(35);
  fill.fill(tcolor::clBlack);
  text.fill(tcolor::clWhite);
  frame.fill(tcolor::clBlue);
}

// Paints the stored slots below blockNum into the bitmap and leaves presenting the page to others.
// A kind other than 0 or 1 paints nothing.
void PlotPainter::blockPaint()
{
  TPaintPage &page = m_pages[PlotPage];
  if (page.Bitmap.isNull())
    return;
  QPainter p(canvas(page));
  const ScaleMap xm = map(XAxis), ym = map(YAxis);
  const int count = std::min<int>(m_model.look.blockNum, PlotBlockSlots::Count);
  for (int i = 0; i < count; ++i) {
    if (m_model.blocks.hidden[i])
      continue;
    const double sx = xm.toPixel(m_model.blocks.X[i]), sy = ym.toPixel(m_model.blocks.Y[i]);
    p.setPen(QPen(qcolor(m_model.blocks.frame[i]), 1));
    const QColor fill = qcolor(m_model.blocks.fill[i]);
    p.setBrush(fill);
    const QColor *back = m_plotBrushClear ? nullptr : &fill;
    const QColor textColour = qcolor(m_model.blocks.text[i]);
    const int l = toPixelInt(sx - 5), t = toPixelInt(sy - 5), r = toPixelInt(sx + 5),
              b = toPixelInt(sy + 5);
    if (m_model.blocks.kind[i] == 0) {
      // Width and height are one short because the pen adds a pixel, so circle and square both
      // span columns l to r - 1.
      p.drawEllipse(QRect(l, t, r - l - 1, b - t - 1));
      gdi::textOut(p, l, toPixelInt(sy - 18),
                   i % 2 == 0 ? QStringLiteral("HP") : QStringLiteral("LP"), textColour, back);
    } else if (m_model.blocks.kind[i] == 1) {
      // Numbers run from 1 to 10 and then start again: i = 9 shows 10, i = 10 would show 1.
      gdi::textOut(p, toPixelInt(sx - 3), toPixelInt(sy - 18), QString::number(i % 10 + 1),
                   textColour, back);
      // textOut() leaves the pen in the text colour, so the frame pen is set again for the square.
      p.setPen(QPen(qcolor(m_model.blocks.frame[i]), 1));
      gdi::rectangle(p, l, t, r, b);
    }
  }
}

void PlotPainter::drawQBlock(int i)
{
  TPaintPage &page = m_pages[PlotPage];
  if (!PlotBlockSlots::valid(i) || page.Bitmap.isNull() || m_model.blocks.hidden[i])
    return;
  QPainter p(canvas(page));
  const double sx = screenPos(XAxis, m_model.blocks.X[i]),
               sy = screenPos(YAxis, m_model.blocks.Y[i]);
  const int a = m_model.blocks.q[i] / 5;
  // The squares are 10 pixels wide and stand q / 5 + 2 pixels clear of the block. With sx = 100
  // and q = 35, a is 7, left 76 and right 114: the squares span 76 to 85 and 114 to 123 around a
  // block on 95 to 104.
  const int left = toPixelInt(sx - 15 - a - 2), right = toPixelInt(sx + 5 + a + 2);
  const int top = toPixelInt(sy - 5), bottom = toPixelInt(sy + 5);
  p.setBrush(qcolor(m_model.blocks.fill[i]));
  p.setPen(QPen(qcolor(m_model.blocks.frame[i]), 1, Qt::SolidLine));
  gdi::rectangle(p, left, top, left + 10, bottom);
  gdi::rectangle(p, right, top, right + 10, bottom);
  p.setPen(QPen(qcolor(m_model.blocks.frame[i]), 1, Qt::DotLine));
  // Joins the middles of the two squares, and comes after them so that their filling does not
  // cover it.
  gdi::hvLine(p, left + 5, toPixelInt(sy), right + 5, toPixelInt(sy));
  qCDebug(lcPlotDebug).noquote().nospace() << "draw qblock  with qindex " << i;
}

// y comes before x here and in drawUserMark(), unlike in drawUserGrid(). The values go into the
// slot, whose q stays as it was; blockPaint() shows the slot just when index is below blockNum.
void PlotPainter::drawBlock(double y, double x, TColor fillColor, TColor frameColor,
                            TColor textColor, int index, int kind, bool hidden)
{
  if (!PlotBlockSlots::valid(index))
    return;
  m_model.blocks.X[index] = x;
  m_model.blocks.Y[index] = y;
  m_model.blocks.kind[index] = quint8(kind & 0xFF);
  m_model.blocks.hidden[index] = hidden;
  m_model.blocks.fill[index] = fillColor;
  m_model.blocks.frame[index] = frameColor;
  m_model.blocks.text[index] = textColor;
  updatePaintPage(m_pages[PlotPage]);
}

// Stores the kind without asking for a repaint, as setQIndex() does for q; the change shows when
// the block is next drawn.
void PlotPainter::setBlockKind(unsigned char kind, int index)
{
  if (PlotBlockSlots::valid(index))
    m_model.blocks.kind[index] = kind;
}

void PlotPainter::setQIndex(unsigned char q, int index)
{
  if (PlotBlockSlots::valid(index))
    m_model.blocks.q[index] = q;
}

// The block settings below are painted whatever AutoRedraw is: the blocks over the plot page
// as it is, a new active block with the whole plot page.
void PlotPainter::setBlockNum(unsigned char n)
{
  if (n == m_model.look.blockNum || n > PlotBlockSlots::Count)
    return;
  m_model.look.blockNum = n;
  invalidate(RedoBlocks, true);
}

void PlotPainter::setActiveBlock(unsigned char index)
{
  // The active block must lie below blockNum, so blockNum has to be raised before a higher block
  // is chosen.
  if (index == m_model.look.activeBlock || index >= m_model.look.blockNum)
    return;
  m_model.look.activeBlock = index;
  invalidate(RedoPlots, true);
}

void PlotPainter::setDrawLRSmallBlock(bool on)
{
  if (on == m_model.look.needLRSmallBlock)
    return;
  m_model.look.needLRSmallBlock = on;
  invalidate(RedoBlocks, true);
}

void PlotPainter::setMonOffsetX(unsigned char v)
{
  if (v == m_model.look.monOffsetX || v == 0)
    return;
  m_model.look.monOffsetX = v;
  invalidate(RedoBlocks, true);
}

void PlotPainter::setMonOffsetY(unsigned char v)
{
  if (v == m_model.look.monOffsetY || v == 0)
    return;
  m_model.look.monOffsetY = v;
  invalidate(RedoBlocks, true);
}

// Takes the distances of drawQBlock() but counts them from the stored X, without the axis map: X =
// 100 and q = 35 give about 76. An invalid index gives 0.
double PlotPainter::qBlockLeftX(int i) const
{
  return PlotBlockSlots::valid(i) ? m_model.blocks.X[i] - 15 - qSpread(m_model.blocks.q[i]) - 2
                                  : 0.0;
}

double PlotPainter::qBlockRightX(int i) const
{
  return PlotBlockSlots::valid(i) ? m_model.blocks.X[i] + 5 + qSpread(m_model.blocks.q[i]) + 2
                                  : 0.0;
}

QPoint PlotPainter::blockPos(int i) const
{
  if (!PlotBlockSlots::valid(i))
    return {};
  return {toPixelInt(m_model.blocks.X[i]), toPixelInt(m_model.blocks.Y[i])};
}

// The line goes straight into the bitmap and is not recorded in the model, so it is lost when the
// page is filled again.
void PlotPainter::drawUserGrid(double x, TColor color)
{
  TPaintPage &page = m_pages[PlotPage];
  if (!page.Bitmap.isNull()) {
    QPainter p(canvas(page));
    p.setPen(qcolor(color));
    const int px = toPixelInt(screenPos(XAxis, x));
    gdi::hvLine(p, px, 0, px, page.height());
  }
  updatePaintPage(page);
}

void PlotPainter::drawUserGrid(double x, double y, TColor color)
{
  TPaintPage &page = m_pages[PlotPage];
  if (!page.Bitmap.isNull()) {
    QPainter p(canvas(page));
    p.setPen(qcolor(color));
    const int mid = page.height() / 2;
    const int px = toPixelInt(screenPos(XAxis, x));
    const double sy = screenPos(YAxis, y);
    // Both branches draw downward between the point and the middle row of the page, which need not
    // be level 0. On a 200-row page, sy = 40 gives rows 40 to 99 and sy = 160 rows 100 to 159.
    if (sy <= mid)
      gdi::hvLine(p, px, toPixelInt(sy), px, mid);
    else
      gdi::hvLine(p, px, mid, px, toPixelInt(sy));
  }
  updatePaintPage(page);
}

// The mark borrows a block slot and overwrites its position and fill, so a block in that slot
// moves along. The hidden flag affects later block painting; the mark itself is drawn either way.
void PlotPainter::drawUserMark(double y, double x, TColor color, int index, bool hidden)
{
  if (!PlotBlockSlots::valid(index))
    return;
  m_model.blocks.Y[index] = y;
  m_model.blocks.X[index] = x;
  m_model.blocks.fill[index] = color;
  TPaintPage &page = m_pages[PlotPage];
  if (!page.Bitmap.isNull()) {
    QPainter p(canvas(page));
    p.setPen(QPen(qcolor(color), 1));
    p.setBrush(m_plotBrushClear ? QBrush(Qt::NoBrush) : QBrush(qcolor(m_model.look.color)));
    const double sx = screenPos(XAxis, x), sy = screenPos(YAxis, y);
    // Right and bottom are exclusive, so + 4 makes a 7-pixel square centred on the point: sx = 50
    // covers 47 to 53.
    gdi::rectangle(p, toPixelInt(sx - 3), toPixelInt(sy - 3), toPixelInt(sx + 4),
                   toPixelInt(sy + 4));
  }
  m_model.blocks.hidden[index] = hidden;
  updatePaintPage(page);
}

// x and y are axis values, mapped here to the top-left corner of the text.
void PlotPainter::drawText(int fontSize, int x, int y, TColor color, const char *text, int index)
{
  TPaintPage &page = m_pages[PlotPage];
  if (!page.Bitmap.isNull() && text) {
    QPainter p(canvas(page));
    QFont f(QStringLiteral("Arial"));
    if (fontSize > 0)
      f.setPointSize(fontSize);
    p.setFont(f);
    gdi::textOut(p, toPixelInt(screenPos(XAxis, x)), toPixelInt(screenPos(YAxis, y)),
                 QString::fromLocal8Bit(text), qcolor(color), nullptr);
  }
  // Later block labels are written without background until the page is filled again.
  m_plotBrushClear = true;
  // A valid index also makes the block in that slot visible again, at its stored position.
  if (PlotBlockSlots::valid(index))
    m_model.blocks.hidden[index] = false;
  updatePaintPage(page);
}

} // namespace Kelvo
