#include "controls/topology/ModuleLabel.h"

namespace Kelvo {

ModuleLabel::ModuleLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
  applyPalette();
}

void ModuleLabel::setColor(TColor c)
{
  m_color = c;
  applyPalette();
}

void ModuleLabel::setFontColor(TColor c)
{
  m_fontColor = c;
  applyPalette();
}

void ModuleLabel::setTransparent(bool t)
{
  m_transparent = t;
  applyPalette();
}

// Points as the design meant them, on a 96-dpi screen, so the label keeps its measured size
// whatever the screen's resolution.
void ModuleLabel::setFontSize(int points)
{
  QFont f = font();
  f.setPixelSize((points * 96 + 36) / 72);
  setFont(f);
}

void ModuleLabel::applyPalette()
{
  QPalette pal = palette();
  pal.setColor(QPalette::Window,
               tcolor::toQColor(m_color, parentWidget() ? parentWidget()->palette() : QPalette()));
  pal.setColor(QPalette::WindowText, tcolor::toQColor(m_fontColor, pal));
  setPalette(pal);
  setAutoFillBackground(!m_transparent);
}

} // namespace Kelvo
