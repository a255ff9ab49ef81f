#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

namespace Kelvo {

class CColorButton;
class CMatrix;
class CSwitchButton;

// A coloured button that presses once (the FBC panel's "Clear", a host's own button).
class KELVO_CONTROLS_EXPORT ColorButtonAccessible : public QAccessibleWidget
{
public:
  explicit ColorButtonAccessible(CColorButton *button,
                                 QAccessible::Role role = QAccessible::Button);

  QString text(QAccessible::Text t) const override;
  QStringList actionNames() const override;
  void doAction(const QString &action) override;

protected:
  CColorButton *button() const;
};

// A crosspoint of the routing matrix: a check box named by its source and destination,
// checked while the crosspoint is on.
class KELVO_CONTROLS_EXPORT CrosspointAccessible : public ColorButtonAccessible
{
public:
  CrosspointAccessible(CColorButton *button, CMatrix *matrix);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;

private:
  CMatrix *m_matrix;
};

// A two-state button (ducker channel, BYPASS): a toggle, checked while selected; a ducker
// channel is named by its section, row and number.
class KELVO_CONTROLS_EXPORT SwitchButtonAccessible : public ColorButtonAccessible
{
public:
  explicit SwitchButtonAccessible(CSwitchButton *button);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
};

// A panel of the library (matrix, ducker, FBC panel): a named group of its parts.
class KELVO_CONTROLS_EXPORT PanelAccessible : public QAccessibleWidget
{
public:
  PanelAccessible(QWidget *panel, QString defaultName);

  QString text(QAccessible::Text t) const override;

private:
  QString m_defaultName;
};

// An item of a radio group of the library (the FBC panel's Q factor): every action clicks it,
// so assistive technology raises what a click raises, not only the checked state.
class KELVO_CONTROLS_EXPORT GroupRadioAccessible : public QAccessibleWidget
{
public:
  explicit GroupRadioAccessible(QAbstractButton *radio);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString &action) override;

private:
  QAbstractButton *radio() const;
};

} // namespace Kelvo
