#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

// A turning ring of segments that shows that an operation waits for the processor. It turns
// while it is enabled and visible.
class BusyIndicator : public QWidget
{
  Q_OBJECT

public:
  static constexpr int Segments = 12;

  explicit BusyIndicator(QWidget *parent = nullptr);

  int position() const { return pos; }
  void setPosition(int p);
  bool isRunning() const { return isEnabled() && isVisible(); }

  QColor activeColor{159, 159, 255};
  QColor inactiveColor{192, 192, 192};
  QColor transitionColor{0, 0, 160};
  QColor progressColor{128, 0, 64};

protected:
  void paintEvent(QPaintEvent *) override;
  void changeEvent(QEvent *e) override;
  void showEvent(QShowEvent *) override;
  void hideEvent(QHideEvent *) override;

private:
  void step();
  void updateTimer();

  QTimer timer;
  int pos = 0;
};

// Starts (true) or stops (false) an indicator: enabled, back to position 0, shown or hidden.
void setIndicatorRunning(BusyIndicator *indicator, bool running);
