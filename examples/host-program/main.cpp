// Places a status LED from the control library in a window of its own, checks that it paints
// its active colour, and that its signal, connected by member-function pointer, reaches this
// program (which needs the class's meta-object and signal exported from the library).
#include <controls/common/XShapeLed.h>

#include <QApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char **argv)
{
  QApplication app(argc, argv);
  Kelvo::XLed led;
  led.resize(43, 25);
  int signalled = -1;
  QObject::connect(&led, &Kelvo::XLed::ledStatusChanged, &app,
                   [&signalled](int status) { signalled = status; });
  led.setActive(true);
  const QColor c = led.grab().toImage().pixelColor(21, 12);
  std::printf("LED centre: %s\n", qPrintable(c.name()));
  std::printf("ledStatusChanged: %d\n", signalled);
  return c == QColor(0, 255, 0) && signalled == Kelvo::XLed::Active ? 0 : 1;
}
