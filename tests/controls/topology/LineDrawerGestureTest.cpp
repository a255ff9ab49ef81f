/*
 * Drives the drawing canvas with simulated mouse input and checks line gestures from the first
 * press to deletion. A press on a free port starts a line, clicks on bare canvas add bends, and a
 * press on a matching port ends it, which appends a line record and marks both ports as joined.
 * The tests share a window of real child widgets, so a click on a port LED reaches the canvas
 * through the event loop.
 */
#include "controls/common/XShapeLed.h"
#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"
#include "support/NamedRows.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

using namedrows::PrintTo;

// A host with a canvas beneath four modules: two Tolvex (A, B), a ZEK480 (C), an HV-7 (D).
class Editor : public ::testing::Test
{
protected:
  void SetUp() override
  {
    host.resize(700, 450);
    // Created before the modules because Qt stacks later siblings on top; created last, the canvas
    // would cover them.
    canvas = new CLineDrawer(&host);
    canvas->setGeometry(0, 0, 700, 450);
    a = addModule(1, 6, QRect(50, 50, 117, 230));
    b = addModule(2, 6, QRect(350, 50, 117, 230));
    c = addModule(3, 9, QRect(250, 330, 100, 70));
    d = addModule(4, 4, QRect(560, 330, 80, 50));
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  }

  CDeveModule *addModule(int id, int appID, const QRect &r)
  {
    auto *m = new CDeveModule(&host);
    m->ModID = id;
    // Tag differs from ModID (module 1 gets 11), so the tests can tell which of the two a port
    // record holds.
    m->Tag = 10 + id;
    m->appID = appID;
    m->setGeometry(r);
    canvas->AddDevModule(m);
    return m;
  }

  // Moves the mouse over the canvas into the port's hot zone, then presses the port's LED.
  void pressPort(CDeveModule *m, int tag)
  {
    QTest::mouseMove(canvas, canvas->mapFrom(&host, m->getModevDevPort(tag)));
    XLed *led = m->ledWithTag(tag);
    QTest::mouseClick(led, Qt::LeftButton, {}, led->rect().center());
    QApplication::processEvents(); // the click handed on to the canvas
  }

  void clickCanvas(const QPoint &p) { QTest::mouseClick(canvas, Qt::LeftButton, {}, p); }

  Liner drawLine(CDeveModule *from, int fromTag, CDeveModule *to, int toTag)
  {
    pressPort(from, fromTag);
    EXPECT_TRUE(canvas->drawing);
    pressPort(to, toTag);
    EXPECT_FALSE(canvas->drawing);
    // last() needs a non-empty list, so a gesture that added nothing yields a default line
    // instead.
    return canvas->lines.isEmpty() ? Liner{} : canvas->lines.last();
  }

  // Parent of the canvas and the modules, which it deletes with itself; the raw pointers below own
  // nothing.
  QWidget host;
  CLineDrawer *canvas = nullptr;
  CDeveModule *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
};

} // namespace

TEST_F(Editor, FreePortStartsALineAndJoinedPortDoesNot)
{
  pressPort(a, 0);
  EXPECT_TRUE(canvas->drawing);
  EXPECT_EQ(canvas->pointCount, 1);
  EXPECT_EQ(canvas->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(canvas->startInfo.modID, 1);
  EXPECT_EQ(canvas->startInfo.portIndex, 0);
  // Port 0 lies on the module's left edge, 41 pixels below its top, so A at (50, 50) gives (50,
  // 91).
  EXPECT_EQ(canvas->points[0], QPoint(50, 50 + 35 + 6));
  canvas->cancel();
  EXPECT_FALSE(canvas->drawing);
  EXPECT_EQ(canvas->pointCount, 0);
  canvas->cancel(); // idle: nothing

  a->addLineWithID(2, "240315093056789");
  pressPort(a, 2);
  EXPECT_FALSE(canvas->drawing);
}

TEST_F(Editor, FiveBendsAtMostAndTheFinishedLineJoinsBothPorts)
{
  pressPort(a, 0);
  // Six clicks against a limit of five bends: (300, 20) is dropped, and the start plus five bends
  // gives a count of 6.
  const QPoint bends[] = {{200, 20}, {220, 20}, {240, 20}, {260, 20}, {280, 20}, {300, 20}};
  for (const QPoint &p : bends)
    clickCanvas(p);
  EXPECT_EQ(canvas->pointCount, 6);
  QTest::mouseMove(canvas, QPoint(310, 30)); // rubber band
  // The loose end sits at index 6, just past the six counted points.
  EXPECT_EQ(canvas->points[6], QPoint(310, 30));

  pressPort(b, 1);
  ASSERT_EQ(canvas->lines.size(), 1);
  const Liner &l = canvas->lines[0];
  ASSERT_EQ(l.points.size(), 7);
  EXPECT_EQ(l.points[5], QPoint(280, 20));
  EXPECT_EQ(l.points[6], QPoint(350, 50 + 204 + 5)); // hit-test anchor of B's port 1
  EXPECT_EQ(l.LineID.size(), 15);
  EXPECT_TRUE(std::all_of(l.LineID.begin(), l.LineID.end(), [](QChar ch) { return ch.isDigit(); }));
  EXPECT_EQ(l.LineColor, tcolor::clLime);
  EXPECT_EQ(l.fModID, 1);
  EXPECT_EQ(l.tModID, 2);
  EXPECT_EQ(l.fportindex, 0);
  EXPECT_EQ(l.jportindex, 1);
  EXPECT_EQ(l.jportType, 11);
  EXPECT_EQ(canvas->pointCount, 0);
  EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);

  const DevModInfo &from = a->modInfos[0];
  const DevModInfo &to = b->modInfos[1];
  EXPECT_TRUE(from.joined && to.joined);
  EXPECT_TRUE(from.isOrigin);
  EXPECT_FALSE(to.isOrigin);
  EXPECT_EQ(from.lineID, l.LineID);
  EXPECT_EQ(to.lineID, l.LineID);
  // Both ports hold the same pair of tags, 11 for A and 12 for B; isOrigin tells which end a port
  // is.
  EXPECT_EQ(from.fromTag, 11);
  EXPECT_EQ(from.toTag, 12);
  EXPECT_EQ(to.fromTag, 11);
  EXPECT_EQ(to.toTag, 12);
  EXPECT_TRUE(a->ledWithTag(0)->active());
  EXPECT_TRUE(b->ledWithTag(1)->active());
}

// from and to index the test's array of a, b, c, d, so 3 means module D and not ModID 3.
struct PairCase
{
  const char *name;
  int from, fromTag, to, toTag;
  bool finishes;
};

class EditorPairs : public Editor, public ::testing::WithParamInterface<PairCase>
{
};

TEST_P(EditorPairs, OnlyMatchingPortsOfAnotherModuleFinishALine)
{
  const PairCase &pc = GetParam();
  CDeveModule *mods[] = {a, b, c, d};
  pressPort(mods[pc.from], pc.fromTag);
  ASSERT_TRUE(canvas->drawing);
  pressPort(mods[pc.to], pc.toTag);
  pressPort(mods[pc.to], pc.toTag); // a second press on the same port changes nothing
  EXPECT_EQ(canvas->lines.size(), pc.finishes ? 1 : 0);
  // A refused end leaves the line still being drawn. After an accepted one, the second press meets
  // a joined port and must not start a new line.
  EXPECT_EQ(canvas->drawing, !pc.finishes);
  EXPECT_EQ(mods[pc.to]->isPortHasJoined(pc.toTag), pc.finishes);
}

// The lambda makes name part of the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Pairs, EditorPairs,
                         ::testing::Values(PairCase{"InToOut", 0, 0, 1, 1, true},
                                           PairCase{"InToRouterOut", 0, 0, 3, 1, true},
                                           PairCase{"TwistedPairToTw", 2, 0, 0, 2, true},
                                           PairCase{"SameModule", 0, 0, 0, 1, false},
                                           PairCase{"OtherFamily", 0, 0, 2, 0, false},
                                           PairCase{"SamePortIndex", 0, 1, 1, 1, false},
                                           PairCase{"TwoMainMachines", 0, 2, 1, 3, false},
                                           PairCase{"UntypedPorts", 0, 4, 1, 5, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Editor, AFullPortRefusesTheEnd)
{
  b->addLineWithID(1, "240315093056789");
  pressPort(a, 0);
  pressPort(b, 1);
  EXPECT_TRUE(canvas->lines.isEmpty());
  EXPECT_EQ(b->modInfos[1].lineID, "240315093056789");
}

TEST_F(Editor, DraggingAModuleMovesExactlyItsLineEnds)
{
  // Copies taken before the drag, to compare with the ends that must stay put.
  const Liner out = drawLine(a, 0, b, 1);   // A is the start
  const Liner tw = drawLine(c, 0, a, 3);    // A is the end
  const Liner other = drawLine(b, 0, d, 1); // A not involved
  ASSERT_EQ(canvas->lines.size(), 3);

  const QPoint grab(60, 150);
  QTest::mousePress(a, Qt::LeftButton, {}, grab);
  EXPECT_TRUE(canvas->dragging);
  QTest::mouseMove(a, grab + QPoint(30, 20));
  EXPECT_EQ(a->pos(), QPoint(80, 70));
  // While A is dragged, its end of a line is dotted: the head where the line starts at A, the tail
  // where it ends there.
  EXPECT_TRUE(canvas->idOfLine(out.LineID)->isDotPre);
  EXPECT_TRUE(canvas->idOfLine(tw.LineID)->isDotTail);
  // A has followed the mouse, so in A's own coordinates the pointer is back at grab and the
  // release adds no movement.
  QTest::mouseRelease(a, Qt::LeftButton, {}, grab);
  EXPECT_FALSE(canvas->dragging);

  const Liner &out2 = *canvas->idOfLine(out.LineID);
  const Liner &tw2 = *canvas->idOfLine(tw.LineID);
  EXPECT_FALSE(out2.isDotPre);
  EXPECT_FALSE(tw2.isDotTail);
  EXPECT_EQ(out2.points.first(), a->getModevDevPort(0));
  EXPECT_EQ(out2.points.last(), out.points.last());
  EXPECT_EQ(tw2.points.last(), a->getModevDevPort(3));
  EXPECT_EQ(tw2.points.first(), tw.points.first());
  EXPECT_EQ(*canvas->idOfLine(other.LineID), other);
}

TEST_F(Editor, DoubleClickNearALinesExtensionDeletesIt)
{
  const Liner l = drawLine(a, 0, b, 1); // (50, 91) to (350, 259)
  ASSERT_EQ(l.points.size(), 2);
  // The line falls 168 over 300 across, 0.56 per pixel; at x = 600 it would be at y = 399, about
  // 300 below this click.
  QTest::mouseDClick(canvas, Qt::LeftButton, {}, QPoint(600, 100)); // far from it
  EXPECT_EQ(canvas->lines.size(), 1);
  // At x = 500 the extended line is at 91 + 450 * 0.56 = 343, exactly here, though its drawn part
  // ends at x = 350.
  QTest::mouseDClick(canvas, Qt::LeftButton, {}, QPoint(500, 343)); // beyond its end
  EXPECT_TRUE(canvas->lines.isEmpty());
  EXPECT_FALSE(a->isPortHasJoined(0));
  EXPECT_FALSE(b->isPortHasJoined(1));
  EXPECT_FALSE(a->ledWithTag(0)->active());
  EXPECT_FALSE(b->ledWithTag(1)->active());
}
