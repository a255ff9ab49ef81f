/*
 * Answers assistive technology's queries about a picture panel: text the base class supplies comes
 * first, and an empty name or description falls back to built-in words. The selected flag and
 * fallback description are read from the panel at each query, so they follow its current state.
 */
#include "controls/common/ImagePanelAccessible.h"

#include "controls/common/XPNGPanel.h"

namespace Kelvo {

ImagePanelAccessible::ImagePanelAccessible(TPNGPanel *panel)
    : QAccessibleWidget(panel, QAccessible::Graphic)
{}

TPNGPanel *ImagePanelAccessible::panel() const
{
  // The constructor takes a TPNGPanel, which makes this downcast valid.
  return static_cast<TPNGPanel *>(widget());
}

QString ImagePanelAccessible::text(QAccessible::Text t) const
{
  const QString set = QAccessibleWidget::text(t);
  if (!set.isEmpty())
    return set;
  switch (t) {
  case QAccessible::Name: return TPNGPanel::tr("Image panel");
  case QAccessible::Description:
    return panel()->isSelected() ? TPNGPanel::tr("Selected: shows the background picture")
                                 : TPNGPanel::tr("Not selected: shows the foreground picture");
  default: return set;
  }
}

QAccessible::State ImagePanelAccessible::state() const
{
  QAccessible::State s = QAccessibleWidget::state();
  s.readOnly = true;
  s.selectable = true;
  s.selected = panel()->isSelected();
  return s;
}

} // namespace Kelvo
