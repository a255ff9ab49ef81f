/*
 * Draws hand-built lines on a canvas and checks single pixels of the grabbed image. The tests
 * append lines or change fields directly, a redraw brings the picture up to date, and the colour
 * tells the result: lime for a line, silver for background, red for the marker.
 */
#include "controls/topology/LineDrawer.h"

#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kLime(0, 255, 0);

Liner line(const QString &id, quint8 letter, LineDoter pts)
{
  Liner l;
  l.LineID = id;
  l.LineNumOfHV7 = letter;
  l.points = std::move(pts);
  l.LineColor = tcolor::clLime;
  return l;
}

// A canvas with the mouse (and so the marker) parked in a corner away from the lines.
struct Canvas
{
  Canvas()
  {
    host.resize(300, 200);
    c = new CLineDrawer(&host);
    c->resize(300, 200);
    c->lastMouse = QPoint(290, 190);
    c->Redraw();
  }
  // Redraws first because the tests set fields such as lastMouse directly, and the picture would
  // otherwise be out of date.
  QColor at(int x, int y)
  {
    c->Redraw();
    return c->grab().toImage().pixelColor(x, y);
  }
  QWidget host;
  CLineDrawer *c;
};

} // namespace

TEST(LineDrawerRender, ShowsOnlyTheCurrentLetterUntilAllAreShown)
{
  Canvas w;
  w.c->appendLine(line("240315093056781", 0, {{20, 50}, {200, 50}}));
  w.c->appendLine(line("240315093056782", 2, {{20, 100}, {200, 100}}));
  EXPECT_EQ(w.at(100, 50), kLime);
  EXPECT_EQ(w.at(100, 100), kSilver);
  EXPECT_FALSE(w.c->lines[1].isShow);
  w.c->setisControl4(true);
  EXPECT_EQ(w.at(100, 100), kLime);
  w.c->setisControl4(false);
  // With showing all switched off, this number decides again: the line with letter 2 appears and
  // the one with 0 goes.
  w.c->currentLineNum = 2;
  EXPECT_EQ(w.at(100, 100), kLime);
  EXPECT_EQ(w.at(100, 50), kSilver);
}

TEST(LineDrawerRender, DottedHeadAndBentPath)
{
  Canvas w;
  Liner l = line("240315093056781", 0, {{20, 50}, {120, 50}, {120, 150}, {200, 150}});
  l.isDotPre = true;
  w.c->appendLine(l);
  w.c->Redraw();
  const QImage img = w.c->grab().toImage();
  int lit = 0;
  // Samples 80 pixels of the first segment, x = 30 to 109; a solid line would light all 80, a
  // missing one none.
  for (int x = 30; x < 110; ++x)
    lit += img.pixelColor(x, 50) == kLime;
  EXPECT_GT(lit, 15); // dotted: some pixels, not all
  EXPECT_LT(lit, 60);
  EXPECT_EQ(img.pixelColor(120, 100), kLime);
  EXPECT_EQ(img.pixelColor(160, 150), kLime);
}

TEST(LineDrawerRender, DeletingByIdNeedsAFullKnownIdAndTakesOneLine)
{
  Canvas w;
  w.c->appendLine(line("240315093056781", 0, {{20, 50}, {200, 50}}));
  // The same ID twice, so the delete below shows that the first match goes, at y = 50, and the
  // second stays.
  w.c->appendLine(line("240315093056781", 0, {{20, 60}, {200, 60}}));
  // 14 digits, one short of both stored IDs, so a matching beginning is not enough.
  w.c->deleteLineWithID("24031509305678");
  w.c->deleteLineWithID("999999999999999");
  EXPECT_EQ(w.c->lines.size(), 2);
  w.c->deleteLineWithID(" 240315093056781 ");
  ASSERT_EQ(w.c->lines.size(), 1);
  EXPECT_EQ(w.c->lines[0].points[0], QPoint(20, 60));
  EXPECT_EQ(w.at(100, 50), kSilver);
  EXPECT_EQ(w.at(100, 60), kLime);
}

TEST(LineDrawerRender, MarkerIsRedOnlyWhenShown)
{
  Canvas w;
  w.c->lastMouse = QPoint(100, 100);
  // Samples (90, 100), which the marker covers when shown.
  EXPECT_EQ(w.at(100 - 10, 100), kSilver);
  w.c->showMarker = true;
  EXPECT_EQ(w.at(100 - 10, 100), QColor(255, 0, 0));
}

// A line under the mouse stays whole whether the marker is shown or not, also where the
// marker stood on the redraw before.
TEST(LineDrawerRender, MarkerLeavesTheLinesUnderItWhole)
{
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "marker shown" : "marker hidden");
    Canvas w;
    w.c->showMarker = shown;
    w.c->appendLine(line("240315093056781", 0, {{20, 50}, {200, 50}}));
    w.c->lastMouse = QPoint(100, 50);
    EXPECT_EQ(w.at(104, 50), kLime);
    w.c->lastMouse = QPoint(150, 52);
    EXPECT_EQ(w.at(104, 50), kLime); // the old marker position
    EXPECT_EQ(w.at(150, 50), kLime); // inside the new marker
  }
}
