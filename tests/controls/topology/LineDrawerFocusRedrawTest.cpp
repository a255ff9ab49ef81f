// The canvas as its user meets it through the window system: a click gives it the focus so
// Escape reaches the line being drawn, redraws never pile up on the picture, and the ports
// read and press for assistive technology as they do for the mouse.
#include "controls/common/XShapeLed.h"
#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

// A window like the gallery's page: an edit that holds the focus, and a scroll area holding
// the surface with the canvas and two Tolvex modules.
class Window : public ::testing::Test
{
protected:
  void SetUp() override
  {
    auto *layout = new QVBoxLayout(&window);
    edit = new QLineEdit;
    layout->addWidget(edit);
    auto *scroll = new QScrollArea;
    layout->addWidget(scroll);
    auto *surface = new QWidget;
    surface->setMinimumSize(700, 450);
    scroll->setWidget(surface);
    canvas = new CLineDrawer(surface);
    canvas->setGeometry(0, 0, 700, 450);
    canvas->setisControl4(true);
    canvas->setAntialiased(true);
    a = addModule(surface, 1, QRect(50, 50, 117, 230));
    b = addModule(surface, 2, QRect(350, 50, 117, 230));
    window.resize(760, 560);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }, 2000));
  }

  CDeveModule *addModule(QWidget *surface, int id, const QRect &r)
  {
    auto *m = new CDeveModule(surface);
    m->ModID = id;
    m->Tag = 10 + id;
    m->appID = 6;
    m->setGeometry(r);
    canvas->AddDevModule(m);
    return m;
  }

  QPoint anchor(CDeveModule *m, int tag) const
  {
    return canvas->mapFrom(canvas->parentWidget(), m->getModevDevPort(tag));
  }

  void pressPort(CDeveModule *m, int tag, bool hover = true)
  {
    if (hover)
      QTest::mouseMove(canvas, anchor(m, tag));
    XLed *led = m->ledWithTag(tag);
    QTest::mouseClick(led, Qt::LeftButton, {}, led->rect().center());
    QApplication::processEvents(); // the click handed on to the canvas
  }

  QWidget window;
  QLineEdit *edit = nullptr;
  CLineDrawer *canvas = nullptr;
  CDeveModule *a = nullptr;
  CDeveModule *b = nullptr;
};

bool hasColour(const QImage &img, QRgb colour)
{
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) == colour)
        return true;
  return false;
}

TEST_F(Window, EscapeAbandonsALineDrawnWithTheMouse)
{
  pressPort(a, 0);
  ASSERT_TRUE(canvas->drawing);
  QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(250, 120)); // a bend
  QTest::mouseMove(canvas, QPoint(300, 200));
  EXPECT_TRUE(canvas->hasFocus()) << "the click on the canvas took the focus";
  EXPECT_TRUE(hasColour(canvas->bitmap(), qRgb(255, 0, 0))) << "the band is drawn";

  // The key goes where the window system sends it: to the focused widget.
  QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(canvas->drawing);
  EXPECT_EQ(canvas->pointCount, 0);
  EXPECT_TRUE(canvas->lines.isEmpty());
  EXPECT_EQ(edit->text(), QString());
  QTest::mouseMove(canvas, QPoint(320, 220));
  EXPECT_FALSE(hasColour(canvas->bitmap(), qRgb(255, 0, 0))) << "nothing of the band stays";
}

TEST_F(Window, AFinishedSmoothLineIsTheSameAfterOneAndAHundredRedraws)
{
  pressPort(a, 0);
  for (int i = 0; i < 20; ++i) // the rubber band sweeps over where the line will be
    QTest::mouseMove(canvas, QPoint(100 + 10 * i, 40 + 7 * i));
  QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(250, 120));
  for (int i = 0; i < 10; ++i)
    QTest::mouseMove(canvas, QPoint(260 + 5 * i, 120 + 9 * i));
  pressPort(b, 1);
  ASSERT_EQ(canvas->lines.size(), 1);

  canvas->Redraw();
  const QImage once = canvas->bitmap().copy();
  for (int i = 0; i < 100; ++i) {
    QTest::mouseMove(canvas, QPoint(600 + i % 7, 400 - i % 5));
    canvas->Redraw();
  }
  EXPECT_EQ(canvas->bitmap(), once);

  // And it is the line as a canvas that never saw the gesture draws it: no band left in it.
  QWidget other;
  auto *fresh = new CLineDrawer(&other);
  fresh->setGeometry(canvas->geometry());
  fresh->setisControl4(true);
  fresh->setAntialiased(true);
  fresh->appendLine(canvas->lines.first());
  fresh->Redraw();
  EXPECT_EQ(fresh->bitmap(), once);
  EXPECT_FALSE(hasColour(once, qRgb(255, 0, 0)));
}

TEST_F(Window, ADraggedModuleTakesItsLineAlongAndTheReleaseDrawsTheWholePicture)
{
  pressPort(a, 0);
  pressPort(b, 1);
  ASSERT_EQ(canvas->lines.size(), 1);
  const QPoint face(60, 150); // on the module itself, clear of its labels and LEDs
  ASSERT_EQ(b->childAt(face), nullptr);
  QTest::mousePress(b, Qt::LeftButton, {}, face);
  for (int i = 1; i <= 10; ++i)
    QTest::mouseMove(b, face + QPoint(0, 6 * i)); // the module moves under the mouse
  ASSERT_NE(b->pos(), QPoint(350, 50)) << "the module moved";
  // The line's end followed the module's port.
  const QPoint end = canvas->lines[0].points.last();
  EXPECT_EQ(end, anchor(b, 1));
  const QImage during = canvas->bitmap().copy();
  const auto freshPicture = [&] {
    QWidget other;
    auto *fresh = new CLineDrawer(&other);
    fresh->setGeometry(canvas->geometry());
    fresh->setisControl4(true);
    fresh->setAntialiased(true);
    fresh->appendLine(canvas->lines.first());
    fresh->Redraw();
    return fresh->bitmap().copy();
  };
  // While it moves, the line is drawn where it now runs (the outline of the module may
  // cover some of it).
  const QImage now = freshPicture();
  const QRgb silver = qRgb(0xC0, 0xC0, 0xC0), red = qRgb(255, 0, 0);
  int linePixels = 0;
  for (int y = 0; y < now.height(); ++y)
    for (int x = 0; x < now.width(); ++x)
      if (now.pixel(x, y) != silver) {
        ++linePixels;
        ASSERT_TRUE(during.pixel(x, y) == now.pixel(x, y) || during.pixel(x, y) == red)
            << x << "," << y;
      }
  EXPECT_GT(linePixels, 100);
  QTest::mouseRelease(b, Qt::LeftButton, {}, face + QPoint(0, 60));
  canvas->Redraw();
  EXPECT_EQ(canvas->bitmap(), freshPicture());
}

QAccessibleInterface *iface(QObject *o)
{
  return QAccessible::queryAccessibleInterface(o);
}

TEST_F(Window, PortsAreNamedByLabelAndSideAndTheirPressIsTheClick)
{
  // Every port of a Tolvex module has a name of its own, numbered ports by their side.
  QSet<QString> names;
  for (XLed *led : a->portLeds())
    names << iface(led)->text(QAccessible::Name);
  EXPECT_EQ(names.size(), a->portLeds().size());
  EXPECT_TRUE(names.contains("Port 1, left"));
  EXPECT_TRUE(names.contains("Port 1, right"));
  EXPECT_TRUE(names.contains("Port In(VX-Link/LAN), left"));

  auto *hv7 = new CDeveModule(canvas->parentWidget());
  hv7->ModID = 3;
  hv7->appID = 4;
  hv7->setGeometry(600, 300, 80, 50);
  canvas->AddDevModule(hv7);
  hv7->setDevID(0x1001);
  EXPECT_EQ(iface(hv7)->text(QAccessible::Name), "HV-7, DeviceID 1001");
  EXPECT_EQ(iface(hv7->ledWithTag(1))->text(QAccessible::Name), "Port 1, right");

  // Pressed through its action, a port does what a click without the mouse over its hot zone
  // does: the start port starts the line, the end port takes two presses.
  const auto press = [](CDeveModule *m, int tag) {
    QAccessibleActionInterface *act = iface(m->ledWithTag(tag))->actionInterface();
    ASSERT_TRUE(act);
    ASSERT_TRUE(act->actionNames().contains(QAccessibleActionInterface::pressAction()));
    act->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
  };
  press(a, 0);
  EXPECT_TRUE(canvas->drawing);
  press(b, 1);
  EXPECT_TRUE(canvas->drawing);
  press(b, 1);
  EXPECT_FALSE(canvas->drawing);
  ASSERT_EQ(canvas->lines.size(), 1);

  // The same by mouse clicks on the LEDs alone.
  pressPort(a, 1, false);
  EXPECT_TRUE(canvas->drawing);
  pressPort(b, 0, false);
  EXPECT_TRUE(canvas->drawing);
  pressPort(b, 0, false);
  EXPECT_FALSE(canvas->drawing);
  ASSERT_EQ(canvas->lines.size(), 2);

  QAccessibleInterface *c = iface(canvas);
  QAccessibleInterface *line = c->child(c->childCount() - 2);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->text(QAccessible::Name),
            "Line from Tolvex Series, DeviceID 1001: Port In(VX-Link/LAN), left to "
            "Tolvex Series, DeviceID 1001: Port Out(VX-Link), left");
  EXPECT_EQ(c->indexOfChild(line), c->childCount() - 2);
}

} // namespace
