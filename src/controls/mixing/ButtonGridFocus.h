#pragma once

#include <QObject>
#include <QPoint>
#include <vector>

class QAbstractButton;

namespace Kelvo {

// Keyboard travel within a grid of buttons: one Tab stop for the whole grid (the button last
// focused there), the arrow keys move to the next usable button in their direction, Home and
// End to the first and last of the row. Holes, hidden and disabled buttons are passed over.
class KELVO_CONTROLS_EXPORT ButtonGridFocus : public QObject
{
  Q_OBJECT

public:
  ButtonGridFocus(int rows, int columns, QObject *parent);

  void set(int row, int column, QAbstractButton *button);
  QAbstractButton *at(int row, int column) const;
  // The grid's Tab stop.
  QAbstractButton *current() const;
  // Keeps one usable Tab stop; runs by itself when the current button greys out or hides.
  void refresh();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  static bool usable(const QAbstractButton *b);
  QPoint cellOf(const QObject *button) const;
  void makeCurrent(QPoint cell);
  bool move(int dRow, int dColumn);
  bool moveToEnd(bool last);

  int m_rows, m_columns;
  std::vector<QAbstractButton *> m_cells;
  QPoint m_current{-1, -1}; // x column, y row
};

} // namespace Kelvo
