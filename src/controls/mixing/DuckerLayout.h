#pragma once

#include <QRect>

namespace Kelvo {

// Where the parts of the ducker selection control go. Both sections share one shape: a
// heading, the "Local Input" and "Network Input" labels, and a row of channel buttons under
// each. Plain geometry, usable without a window.
class KELVO_CONTROLS_EXPORT DuckerLayout
{
public:
  // left indentation, horizontal gap, button width, and the vertical row pitch term.
  DuckerLayout(int left, int gap, int buttonWidth, int rowPitch);

  static constexpr int kTags = 24;
  // Whether a channel tag (0-23) has a button; tags 9 and 11-15 have none.
  static bool hasButton(int tag);
  static QString caption(int tag);

  int buttonHeight() const;
  QPoint titlePos() const { return {m_left - 1, 5}; }
  // The top of the section heading: 5 for "Source Select", below the divider for BGM.
  int sectionTop(int section) const;
  // row 0 "Local Input", 1 "Network Input".
  QPoint sectionLabelPos(int section, int row) const;
  QRect button(int section, int tag) const;
  int dividerTop() const;
  QPoint bgmLabelPos() const { return {m_left - 1, dividerTop() + 11}; }

private:
  int m_left, m_gap, m_width, m_pitch;
};

} // namespace Kelvo
