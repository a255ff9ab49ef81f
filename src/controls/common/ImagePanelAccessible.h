#pragma once

#include <QAccessibleWidget>

namespace Kelvo {

class TPNGPanel;

// The image panel for assistive technology: a picture, selected or not, whose description
// says which of its two pictures it shows.
class KELVO_CONTROLS_EXPORT ImagePanelAccessible : public QAccessibleWidget
{
public:
  explicit ImagePanelAccessible(TPNGPanel *panel);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

private:
  TPNGPanel *panel() const;
};

} // namespace Kelvo
