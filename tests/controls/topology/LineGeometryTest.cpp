/*
 * Checks the geometry that places lines and ports: whether a point lies near a line, which side of
 * a module an LED belongs to, and the hot zone and anchor points that follow from that side. Two
 * parameterized suites run tables of literal cases against the free functions, and plain tests
 * cover point lists, port types, colours, line IDs and cross strokes. The tests share nothing but
 * the constant module rectangle, so their order does not matter.
 */
#include "controls/topology/LineGeometry.h"
#include "support/NamedRows.h"

#include <gtest/gtest.h>

using namespace Kelvo;

using namespace linegeom;

namespace {

using namedrows::PrintTo;

struct HitCase
{
  const char *name;
  QPoint p1, p2, probe;
  bool hit;
};

struct SideCase
{
  const char *name;
  QRect led; // in a module of 120 x 230 at (100, 50)
  Side side;
  // Left, top, right, bottom, then the anchor, in the coordinates of kModule, whereas led is
  // relative to the module's corner.
  HotZone zone;
  QPoint moduleAnchor;
};

const QRect kModule(100, 50, 120, 230);

} // namespace

class LineHitTest : public ::testing::TestWithParam<HitCase>
{
};

// The limit is strict: with radius 10 a distance of 9 hits and exactly 10 misses. The diagonal
// probe (50, 60) is 10 / √2, about 7.1, from its line. Two equal points give no direction, so the
// distance to the point itself counts.
TEST_P(LineHitTest, MeasuresTheDistanceToTheLineThroughTheSegment)
{
  const HitCase &c = GetParam();
  EXPECT_EQ(isInCircle(c.probe.x(), c.probe.y(), 10, c.p1.x(), c.p1.y(), c.p2.x(), c.p2.y()),
            c.hit);
  EXPECT_EQ(lineHit(c.probe.x(), c.probe.y(), {c.p1, c.p2}, 10), c.hit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineHitTest,
    ::testing::Values(HitCase{"BesideTheExtension", {10, 10}, {200, 10}, {300, 15}, true},
                      HitCase{"FarFromTheExtension", {10, 10}, {200, 10}, {300, 25}, false},
                      HitCase{"JustOutside", {10, 10}, {200, 10}, {50, 20}, false},
                      HitCase{"JustInside", {10, 10}, {200, 10}, {50, 19}, true},
                      HitCase{"Vertical", {100, 50}, {100, 150}, {104, 120}, true},
                      HitCase{"Diagonal", {0, 0}, {100, 100}, {50, 60}, true},
                      HitCase{"DiagonalFar", {0, 0}, {100, 100}, {50, 65}, false},
                      HitCase{"EqualPointsNear", {50, 50}, {50, 50}, {55, 55}, true},
                      HitCase{"EqualPointsFar", {50, 50}, {50, 50}, {60, 60}, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LineHit, NeedsTwoPointsAndChecksEverySegment)
{
  EXPECT_FALSE(lineHit(10, 10, {}, 10));
  EXPECT_FALSE(lineHit(10, 10, {QPoint(10, 10)}, 10));
  const LineDoter bent{{0, 0}, {100, 0}, {100, 100}};
  EXPECT_TRUE(lineHit(105, 300, bent, 10)); // second segment's extension
  // The bend's lines are y = 0 and x = 100, and this probe is 50 away from both.
  EXPECT_FALSE(lineHit(50, 50, bent, 10));
}

class PortSideTest : public ::testing::TestWithParam<SideCase>
{
};

TEST_P(PortSideTest, GivesHotZoneAndAnchorsOfTheSide)
{
  const SideCase &c = GetParam();
  EXPECT_EQ(ledSide(c.led, kModule.size()), c.side);
  const auto zone = hotZone(kModule, c.led);
  const auto anchor = moduleAnchor(kModule, c.led);
  if (c.side == Side::None) {
    EXPECT_FALSE(zone);
    EXPECT_FALSE(anchor);
    return;
  }
  // Fatal on purpose, because the checks below dereference both optionals.
  ASSERT_TRUE(zone && anchor);
  EXPECT_EQ(zone->left, c.zone.left);
  EXPECT_EQ(zone->top, c.zone.top);
  EXPECT_EQ(zone->right, c.zone.right);
  EXPECT_EQ(zone->bottom, c.zone.bottom);
  EXPECT_EQ(zone->anchor, c.zone.anchor);
  EXPECT_EQ(*anchor, c.moduleAnchor);
  EXPECT_TRUE(zone->contains(*anchor)); // the module's anchor always falls in the zone
  // The right and bottom edges are exclusive, so a point on them is outside the zone.
  EXPECT_FALSE(zone->contains({zone->right, zone->top}));
  EXPECT_FALSE(zone->contains({zone->left, zone->bottom}));
}

// The Left LED has its centre at (8, 40), which is y = 90 outside the module. Its zone reaches 10
// out and 2 in from the edge x = 100 and 4 up and down, giving 90..102 by 86..94.
INSTANTIATE_TEST_SUITE_P(
    Sides, PortSideTest,
    ::testing::Values(
        SideCase{"Left", {2, 35, 12, 10}, Side::Left, {90, 86, 102, 94, {100, 90}}, {98, 91}},
        SideCase{"Top", {40, 1, 12, 10}, Side::Top, {141, 42, 151, 52, {146, 50}}, {147, 48}},
        SideCase{
            "Right", {105, 180, 12, 10}, Side::Right, {218, 231, 230, 239, {220, 235}}, {220, 235}},
        SideCase{"RightColumnFiveIn",
                 {103, 180, 12, 10},
                 Side::Right,
                 {218, 231, 230, 239, {220, 235}},
                 {220, 235}},
        SideCase{"Bottom",
                 {50, 217, 12, 10},
                 Side::Bottom,
                 {151, 280, 161, 288, {156, 280}},
                 {157, 280}},
        SideCase{"Middle", {50, 100, 12, 10}, Side::None, {}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LineGeometry, PortFamiliesColoursIdsAndCross)
{
  EXPECT_TRUE(samePortType(10, 11));
  EXPECT_TRUE(samePortType(21, 20));
  EXPECT_FALSE(samePortType(10, 20));
  EXPECT_FALSE(samePortType(11, 20) && samePortType(11, 21));
  EXPECT_EQ(colorLine_portType(10), tcolor::clLime);
  EXPECT_EQ(colorLine_portType(21), tcolor::clYellow);
  EXPECT_EQ(colorLine_portType(0), tcolor::clBlack);
  EXPECT_EQ(colorLine_portType(12), tcolor::clBlack);
  // The ID is two digits each for year, month, day, hour, minute and second, then three for
  // milliseconds, all zero padded.
  EXPECT_EQ(lineIdAt(QDateTime(QDate(2024, 3, 15), QTime(9, 30, 56, 789))), "240315093056789");
  EXPECT_EQ(lineIdAt(QDateTime(QDate(2025, 1, 2), QTime(23, 4, 5, 6))), "250102230405006");
  const auto [a, b] = crossStrokes(100, 100, 10);
  // For size 10 the strokes reach 5 sideways and 8 up and down from the centre.
  EXPECT_EQ(a, QLine(105, 108, 95, 92));
  EXPECT_EQ(b, QLine(95, 108, 105, 92));
}
