#pragma once

#include "controls/plotting/PlotPages.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <functional>

namespace Kelvo {

// The screen image of the plot and how its pages reach it: each page is copied to its place
// in one piece, and the control is told which of its pixels changed. It only composes what
// the pages hold; drawing onto a page is the items' job.
class PlotCompositor
{
public:
  using Update = std::function<void(const QRect &)>; // control pixels changed
  explicit PlotCompositor(Update update) : m_update(std::move(update)) {}

  const QImage &screen() const { return m_screen; }
  // True when the screen image already has that size and ratio.
  bool fits(QSize size, qreal ratio) const;
  // A new screen image of that size and ratio, filled with `back`.
  void reset(QSize size, qreal ratio, const QColor &back);
  // Copies `page` to its place and, when given, `over` on top of it (a page lying over it).
  void present(const TPaintPage &page, const TPaintPage *over = nullptr);
  // Inverts the dotted outline of the box given by its edges: drawn twice it is gone.
  void invertBox(const QRect &edges);

private:
  void copy(const TPaintPage &page);

  Update m_update;
  QImage m_screen;
};

} // namespace Kelvo
