/*
 * Presents the mixing controls to assistive technology: names, roles, checked states and actions.
 * ColorButtonAccessible is the shared base, whose name falls back to the button's caption and
 * whose actions end in click(), so an assistive press runs the same handlers as a user's. The
 * crosspoint and switch variants add a checked state, read from the matrix or the button at each
 * query, and advertise toggle where the base advertises press. Panels and group radios derive from
 * QAccessibleWidget directly and fill in a name only where none is set.
 */
#include "controls/mixing/MixingAccessible.h"

#include <QAbstractButton>

#include "controls/mixing/CMatrixControl.h"
#include "controls/mixing/DuckerSelectControl.h"
#include "controls/mixing/SwitcherButton.h"

namespace Kelvo {

ColorButtonAccessible::ColorButtonAccessible(CColorButton *button, QAccessible::Role role)
    : QAccessibleWidget(button, role)
{}

CColorButton *ColorButtonAccessible::button() const
{
  // The constructor accepts only a CColorButton, which is what makes this unchecked cast valid.
  return static_cast<CColorButton *>(widget());
}

QString ColorButtonAccessible::text(QAccessible::Text t) const
{
  QString s = QAccessibleWidget::text(t);
  // A name found by the base class wins; the caption only fills an empty one.
  if (t == QAccessible::Name && s.isEmpty())
    s = button()->text();
  return s;
}

QStringList ColorButtonAccessible::actionNames() const
{
  QStringList names;
  if (widget()->isEnabled())
    names << pressAction();
  return names + QAccessibleWidget::actionNames();
}

void ColorButtonAccessible::doAction(const QString &action)
{
  // Checked again here because a client may send an action it listed while the button was still
  // enabled.
  if (!widget()->isEnabled())
    return;
  // Both names must be accepted: the derived classes list toggle instead of press but inherit this
  // method.
  if (action == pressAction() || action == toggleAction())
    button()->click();
  else
    QAccessibleWidget::doAction(action);
}

// --- crosspoints ---------------------------------------------------------------------------

CrosspointAccessible::CrosspointAccessible(CColorButton *button, CMatrix *matrix)
    : ColorButtonAccessible(button, QAccessible::CheckBox), m_matrix(matrix)
{}

QString CrosspointAccessible::text(QAccessible::Text t) const
{
  // The matrix is asked first, so its name for the crosspoint wins even over an accessible name
  // set on the button. A button the matrix does not find is named like a plain coloured button.
  if (t == QAccessible::Name)
    if (const auto point = m_matrix->crosspointOf(button()))
      return m_matrix->crosspointName(*point);
  return ColorButtonAccessible::text(t);
}

QAccessible::State CrosspointAccessible::state() const
{
  QAccessible::State s = ColorButtonAccessible::state();
  s.checkable = true;
  if (const auto point = m_matrix->crosspointOf(button()))
    s.checked = m_matrix->isOn(*point);
  return s;
}

QStringList CrosspointAccessible::actionNames() const
{
  QStringList names;
  if (widget()->isEnabled())
    names << toggleAction();
  // Calls QAccessibleWidget and skips the direct base, which would add press beside toggle for the
  // same click.
  return names + QAccessibleWidget::actionNames();
}

// --- switch buttons ------------------------------------------------------------------------

SwitchButtonAccessible::SwitchButtonAccessible(CSwitchButton *button)
    : ColorButtonAccessible(button, QAccessible::Button)
{}

QString SwitchButtonAccessible::text(QAccessible::Text t) const
{
  // The tag alone does not tell which of the two sections holds the button, so each section is
  // asked for its button with that tag and the pointers are compared. Without a match the caption
  // is used.
  if (t == QAccessible::Name && QAccessibleWidget::text(t).isEmpty())
    if (const auto *ducker = qobject_cast<const CDuckerControl *>(widget()->parentWidget()))
      for (int section = 0; section < 2; ++section)
        if (ducker->button(section, button()->tag()) == button())
          return ducker->channelName(section, button()->tag());
  return ColorButtonAccessible::text(t);
}

QAccessible::State SwitchButtonAccessible::state() const
{
  QAccessible::State s = ColorButtonAccessible::state();
  s.checkable = true;
  // A click does not change this by itself; it turns only when the owner calls setSelected().
  s.checked = static_cast<CSwitchButton *>(widget())->isSelected();
  return s;
}

QStringList SwitchButtonAccessible::actionNames() const
{
  QStringList names;
  if (widget()->isEnabled())
    names << toggleAction();
  return names + QAccessibleWidget::actionNames();
}

// --- panels --------------------------------------------------------------------------------

PanelAccessible::PanelAccessible(QWidget *panel, QString defaultName)
    : QAccessibleWidget(panel, QAccessible::Grouping), m_defaultName(std::move(defaultName))
{}

QString PanelAccessible::text(QAccessible::Text t) const
{
  const QString s = QAccessibleWidget::text(t);
  return t == QAccessible::Name && s.isEmpty() ? m_defaultName : s;
}

// --- group radios --------------------------------------------------------------------------

GroupRadioAccessible::GroupRadioAccessible(QAbstractButton *radio)
    : QAccessibleWidget(radio, QAccessible::RadioButton)
{}

QAbstractButton *GroupRadioAccessible::radio() const
{
  return static_cast<QAbstractButton *>(widget());
}

QString GroupRadioAccessible::text(QAccessible::Text t) const
{
  const QString set = QAccessibleWidget::text(t);
  // Drops the mnemonic marker, so a caption "&Wide" is read as "Wide".
  if (t == QAccessible::Name && set.isEmpty())
    return radio()->text().remove(QLatin1Char('&'));
  return set;
}

QAccessible::State GroupRadioAccessible::state() const
{
  QAccessible::State s = QAccessibleWidget::state();
  s.checkable = true;
  s.checked = radio()->isChecked();
  return s;
}

QStringList GroupRadioAccessible::actionNames() const
{
  QStringList names;
  if (widget()->isEnabled())
    names << pressAction() << toggleAction();
  return names + QAccessibleWidget::actionNames();
}

void GroupRadioAccessible::doAction(const QString &action)
{
  if ((action == pressAction() || action == toggleAction()) && widget()->isEnabled())
    radio()->click();
  else
    QAccessibleWidget::doAction(action);
}

} // namespace Kelvo
