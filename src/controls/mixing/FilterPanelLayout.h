#pragma once

#include <QRect>

namespace Kelvo {

// Where the parts of the feedback-canceller filter panel go, in one row: twelve numbered
// indicators, the two buttons and the Q-factor group. Plain geometry, usable without a window.
class KELVO_CONTROLS_EXPORT FilterPanelLayout
{
public:
  static constexpr int kFilters = 12;

  // left margin, gap, indicator width, Q-factor group width, top of the row.
  FilterPanelLayout(int left, int gap, int ledWidth, int groupWidth, int top);

  QPoint titlePos() const { return {m_left - 1, 5}; }
  QRect numberLabel(int i) const;
  QRect led(int i) const;
  QRect bypassButton() const;
  QRect clearButton() const;
  QRect qFactorGroup() const;

private:
  int m_left, m_gap, m_width, m_groupWidth, m_top;
};

} // namespace Kelvo
