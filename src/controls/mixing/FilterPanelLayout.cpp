/*
 * Computes the row from left to right, each button and the group starting from the part before it,
 * so a wider indicator or gap shifts everything after it.
 */
#include "controls/mixing/FilterPanelLayout.h"

namespace Kelvo {

FilterPanelLayout::FilterPanelLayout(int left, int gap, int ledWidth, int groupWidth, int top)
    : m_left(left), m_gap(gap), m_width(ledWidth), m_groupWidth(groupWidth), m_top(top)
{}

// The number sits above its indicator; together they are a golden-section split of a
// square of the indicator's width.
QRect FilterPanelLayout::numberLabel(int i) const
{
  return {m_left + i * (m_width + m_gap), m_top, m_width, int(m_width * 0.382)};
}

QRect FilterPanelLayout::led(int i) const
{
  return {m_left + i * (m_width + m_gap), m_top + int(m_width * 0.382), m_width,
          int(m_width * 0.618)};
}

QRect FilterPanelLayout::bypassButton() const
{
  // With left 6, gap 6 and width 42, the last indicator starts at 6 + 11 * 48 = 534, so this
  // button starts at 534 + 42 + 12 = 588 and is 92 wide.
  return {led(kFilters - 1).left() + m_width + 2 * m_gap, m_top, int(m_width * 2.2056), m_width};
}

QRect FilterPanelLayout::clearButton() const
{
  const QRect bypass = bypassButton();
  return {bypass.left() + bypass.width() + m_gap, m_top, int(bypass.width() * 0.89), m_width};
}

QRect FilterPanelLayout::qFactorGroup() const
{
  const QRect clear = clearButton();
  return {clear.left() + clear.width() + 2 * m_gap, m_top - 4, m_groupWidth, m_width};
}

} // namespace Kelvo
