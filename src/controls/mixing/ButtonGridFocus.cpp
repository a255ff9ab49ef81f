/*
 * Makes a grid of buttons act as one Tab stop, with arrows, Home and End moving inside it.
 * m_current holds the stop as x = column, y = row, and makeCurrent() moves the Tab policy along
 * with it. The event filter set on each button drives this from key presses, focus changes and
 * buttons being disabled or hidden.
 */
#include "controls/mixing/ButtonGridFocus.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace Kelvo {

ButtonGridFocus::ButtonGridFocus(int rows, int columns, QObject *parent)
    : QObject(parent), m_rows(rows), m_columns(columns), m_cells(size_t(rows * columns), nullptr)
{}

// Needs a row and column inside the grid and a non-null button. Cells are stored row by row: with
// 3 columns, row 1, column 2 is index 5.
void ButtonGridFocus::set(int row, int column, QAbstractButton *button)
{
  m_cells[size_t(row * m_columns + column)] = button;
  // Reached by the arrows; only the current button is in the Tab chain.
  button->setFocusPolicy(Qt::NoFocus);
  button->installEventFilter(this);
}

QAbstractButton *ButtonGridFocus::at(int row, int column) const
{
  if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
    return nullptr;
  return m_cells[size_t(row * m_columns + column)];
}

QAbstractButton *ButtonGridFocus::current() const
{
  return at(m_current.y(), m_current.x());
}

bool ButtonGridFocus::usable(const QAbstractButton *b)
{
  // isHidden() rather than isVisible(), so buttons in a window not yet shown still count.
  return b && b->isEnabled() && !b->isHidden();
}

QPoint ButtonGridFocus::cellOf(const QObject *button) const
{
  for (int r = 0; r < m_rows; ++r)
    for (int c = 0; c < m_columns; ++c)
      if (m_cells[size_t(r * m_columns + c)] == button)
        return {c, r};
  return {-1, -1};
}

void ButtonGridFocus::makeCurrent(QPoint cell)
{
  if (cell == m_current)
    return;
  if (QAbstractButton *old = current())
    old->setFocusPolicy(Qt::NoFocus);
  m_current = cell;
  if (QAbstractButton *now = current())
    now->setFocusPolicy(Qt::TabFocus);
}

void ButtonGridFocus::refresh()
{
  if (usable(current()))
    return;
  for (int r = 0; r < m_rows; ++r)
    for (int c = 0; c < m_columns; ++c)
      if (usable(at(r, c))) {
        // Asked before makeCurrent(), after which current() is the new button.
        const bool hadFocus = current() && current()->hasFocus();
        makeCurrent({c, r});
        if (hadFocus)
          current()->setFocus(Qt::OtherFocusReason);
        return;
      }
}

bool ButtonGridFocus::move(int dRow, int dColumn)
{
  // Works on a copy, so reaching the edge leaves the stop unchanged. Unusable cells are skipped:
  // with column 1 disabled, Right from column 0 lands on 2.
  QPoint cell = m_current;
  for (;;) {
    cell += QPoint(dColumn, dRow);
    if (cell.x() < 0 || cell.x() >= m_columns || cell.y() < 0 || cell.y() >= m_rows)
      return false;
    if (usable(at(cell.y(), cell.x())))
      break;
  }
  makeCurrent(cell);
  current()->setFocus(Qt::TabFocusReason);
  return true;
}

bool ButtonGridFocus::moveToEnd(bool last)
{
  const int r = m_current.y();
  for (int i = 0; i < m_columns; ++i) {
    // With 4 columns, last tries 3, 2, 1, 0.
    const int c = last ? m_columns - 1 - i : i;
    if (usable(at(r, c))) {
      makeCurrent({c, r});
      current()->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  return false;
}

bool ButtonGridFocus::eventFilter(QObject *watched, QEvent *event)
{
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::HideToParent ||
      event->type() == QEvent::ShowToParent) {
    // A Tab stop that greys out or hides moves to a usable button.
    if (watched == current())
      refresh();
  } else if (event->type() == QEvent::FocusIn) {
    // Keeps the stop in step when focus arrives other than by move().
    const QPoint cell = cellOf(watched);
    if (cell.x() >= 0)
      makeCurrent(cell);
  } else if (event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keypad arrows carry this modifier and are accepted; other combinations go on to the button.
    if (key->modifiers() & ~Qt::KeypadModifier)
      return false;
    switch (key->key()) {
    // Consumed even when nothing moves, or QAbstractButton would apply its own arrow-key
    // navigation.
    case Qt::Key_Left: move(0, -1); return true;
    case Qt::Key_Right: move(0, 1); return true;
    case Qt::Key_Up: move(-1, 0); return true;
    case Qt::Key_Down: move(1, 0); return true;
    case Qt::Key_Home: moveToEnd(false); return true;
    case Qt::Key_End: moveToEnd(true); return true;
    default: break;
    }
  }
  return false;
}

} // namespace Kelvo
