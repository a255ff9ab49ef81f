#include "controls/mixing/DuckerLayout.h"

namespace Kelvo {

DuckerLayout::DuckerLayout(int left, int gap, int buttonWidth, int rowPitch)
    : m_left(left), m_gap(gap), m_width(buttonWidth), m_pitch(rowPitch)
{}

bool DuckerLayout::hasButton(int tag)
{
  return (tag >= 0 && tag <= 8) || tag == 10 || (tag >= 16 && tag < kTags);
}

QString DuckerLayout::caption(int tag)
{
  // Local 1-9 and the second extra channel 10 count from 1; the Network row restarts at 1.
  if (tag <= 8)
    return QString::number(tag + 1);
  return QString::number(tag == 10 ? 10 : tag - 15);
}

int DuckerLayout::buttonHeight() const
{
  return int(m_width * 0.618);
}

int DuckerLayout::sectionTop(int section) const
{
  return section == 0 ? titlePos().y() : bgmLabelPos().y();
}

QPoint DuckerLayout::sectionLabelPos(int section, int row) const
{
  return {3 * m_left, sectionTop(section) + 21 + row * (m_pitch + 31)};
}

QRect DuckerLayout::button(int section, int tag) const
{
  const QSize size(m_width, buttonHeight());
  const int local = sectionLabelPos(section, 0).y() + 21;
  const int network = sectionLabelPos(section, 1).y() + 21;
  if (tag < 8)
    return {QPoint(3 * m_left + tag * (m_width + m_gap), local), size};
  if (tag >= 16)
    return {QPoint(3 * m_left + (tag - 16) * (m_width + m_gap), network), size};
  // 8 and 10 stand apart, one and a half buttons right of the last Local button.
  const int x = int(button(section, 7).left() + m_width + 1.5 * m_width);
  return {QPoint(x, tag == 8 ? local : network), size};
}

int DuckerLayout::dividerTop() const
{
  return sectionLabelPos(0, 1).y() + 21 + buttonHeight() + 10;
}

} // namespace Kelvo
