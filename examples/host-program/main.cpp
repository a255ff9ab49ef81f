// Places a status LED from the control library in a window of its own and checks that it
// paints its active colour.
#include <controls/common/XShapeLed.h>

#include <QApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char **argv)
{
  QApplication app(argc, argv);
  Kelvo::XLed led;
  led.resize(43, 25);
  led.setActive(true);
  const QColor c = led.grab().toImage().pixelColor(21, 12);
  std::printf("LED centre: %s\n", qPrintable(c.name()));
  return c == QColor(0, 255, 0) ? 0 : 1;
}
