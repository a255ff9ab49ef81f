/*
 * Exercises a device module without the line canvas: its port LEDs and labels, its anchor points,
 * its line records, its list rows and its connection indicator. Tests that need LEDs set appID
 * first and then call layoutSmallLedDev(), because the set of ports follows from appID. Joining
 * and deleting lines go through the module's methods, and the results are read back from modInfos,
 * from the LEDs and, for appID 153, from headInfos. The two table-driven tests cover the layouts,
 * while the single tests follow one module through a sequence of calls, where later checks depend
 * on earlier ones.
 */
#include "controls/common/XShapeLed.h"
#include "controls/topology/DevePanel.h"
#include "controls/topology/ModuleLabel.h"
#include "support/NamedRows.h"

#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

using namedrows::PrintTo;

// Fifteen characters long; the same id cut to 14 is refused when joining.
const QString kId = QStringLiteral("240315093056789");

// ports is what portNum() reports and tags lists the LEDs really made, so the two can differ. An
// empty typeText means that no type label exists.
struct LayoutCase
{
  const char *name;
  int appID;
  QSize size;
  int ports;
  std::vector<int> tags;
  QString typeText;
};

struct LedCase
{
  const char *name;
  int appID;
  int tag;
  QRect rect;
  TColor colour;
  int portType;
};

} // namespace

class ModuleLayoutTest : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(ModuleLayoutTest, MakesOneLedPerPortWithTheTypeLabel)
{
  const LayoutCase &c = GetParam();
  CDeveModule m;
  m.resize(c.size);
  m.appID = c.appID;
  m.layoutSmallLedDev();
  EXPECT_EQ(m.portNum(), c.ports);
  std::vector<int> tags;
  for (XLed *led : m.portLeds()) {
    tags.push_back(CDeveModule::ledTag(led));
    EXPECT_FALSE(led->active());
  }
  // The order counts too: portLeds() must give the LEDs by ascending tag.
  EXPECT_EQ(tags, c.tags);
  if (c.typeText.isEmpty()) {
    EXPECT_EQ(m.typeLabel, nullptr);
  } else {
    ASSERT_NE(m.typeLabel, nullptr);
    EXPECT_EQ(m.typeLabel->text(), c.typeText);
    // The label is a strip 13 pixels high along the bottom edge: y is 217 in a module 230 high and
    // 37 in one 50 high.
    EXPECT_EQ(m.typeLabel->geometry(), QRect(0, c.size.height() - 13, c.size.width(), 13));
  }
}

// Both ends are included, so range(0, 19) gives 20 tags.
std::vector<int> range(int from, int to)
{
  std::vector<int> v;
  for (int i = from; i <= to; ++i)
    v.push_back(i);
  return v;
}

// The unknown appID 77 falls back to the same ports and text as 6. HV-7 and Router count two ports
// but make a single LED, with tag 1, and 19 counts one port without any LED.
INSTANTIATE_TEST_SUITE_P(
    Types, ModuleLayoutTest,
    ::testing::Values(LayoutCase{"Tolvex", 6, {117, 230}, 20, range(0, 19), "Tolvex Series"},
                      LayoutCase{"Head", 153, {117, 230}, 20, range(0, 19), "Tolvex Series"},
                      LayoutCase{"Unknown", 77, {117, 230}, 20, range(0, 19), "Tolvex Series"},
                      LayoutCase{"QZR", 16, {120, 230}, 6, range(0, 5), "QZR Series"},
                      LayoutCase{"ZEK", 9, {100, 70}, 1, {0}, "ZEK480"},
                      LayoutCase{"HV7", 4, {80, 50}, 2, {1}, "HV-7"},
                      LayoutCase{"Router", 20, {80, 50}, 2, {1}, "Router"},
                      LayoutCase{"Bare", 19, {80, 50}, 1, {}, ""}),
    [](const auto &info) { return std::string(info.param.name); });

class ModuleLedTest : public ::testing::TestWithParam<LedCase>
{
};

TEST_P(ModuleLedTest, PlacesAndColoursTheLed)
{
  const LedCase &c = GetParam();
  CDeveModule m;
  m.resize(80, 50);
  m.appID = c.appID;
  m.layoutSmallLedDev();
  XLed *led = m.ledWithTag(c.tag);
  ASSERT_NE(led, nullptr);
  EXPECT_EQ(led->geometry(), c.rect);
  EXPECT_EQ(led->activeColor(), tcolor::toQColor(c.colour));
  EXPECT_EQ(led->portType, c.portType);
  EXPECT_EQ(m.PortType_withSmallDevIndex(c.tag), c.portType == 0 && c.appID == 6 ? 0 : c.portType);
}

// Tags 4 to 19 are the numbered ports 1 to 16. A column of eight starts at y 69 in steps of 13, so
// its last LED lies at 69 + 13 * 7 = 160. The module is only 80 by 50 before the layout, so the
// Tolvex positions do not follow that size.
INSTANTIATE_TEST_SUITE_P(
    Leds, ModuleLedTest,
    ::testing::Values(LedCase{"LinkIn", 6, 0, {2, 35, 10, 12}, tcolor::clLime, 10},
                      LedCase{"LinkOut", 6, 1, {2, 204, 12, 10}, tcolor::clLime, 11},
                      LedCase{"Tw10", 6, 3, {103, 191, 12, 10}, tcolor::clYellow, 21},
                      LedCase{"Numbered1", 6, 4, {2, 69, 12, 10}, tcolor::clBlue, 0},
                      LedCase{"Numbered16", 6, 19, {103, 69 + 13 * 7, 12, 10}, tcolor::clBlue, 0},
                      LedCase{"QzrPurple", 16, 4, {106, 143, 12, 10}, tcolor::clPurple, 21},
                      LedCase{"ZekIn", 12, 0, {3, 35, 12, 10}, tcolor::clYellow, 20},
                      LedCase{"Hv7Right", 4, 1, {67, 20, 12, 10}, tcolor::clLime, 11}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DeveModule, NewModuleShowsDefaultLabelsAtTheIdTop)
{
  CDeveModule m;
  EXPECT_EQ(m.nameLabel->text(), "DeviceID:");
  EXPECT_EQ(m.idLabel->text(), "1001");
  m.grab(); // first paint
  EXPECT_EQ(m.nameLabel->y(), 20);
  EXPECT_EQ(m.idLabel->y(), 20);
  // The id is shown in hexadecimal, padded to four digits but never cut: 255 becomes 00FF, while
  // 0x12345 keeps its five digits.
  m.setDevID(255);
  EXPECT_EQ(m.idLabel->text(), "00FF");
  m.setDevID(0x12345);
  EXPECT_EQ(m.idLabel->text(), "12345");
}

TEST(DeveModule, AnchorsLieJustOutsideEachSide)
{
  QWidget host;
  CDeveModule m(&host);
  m.setGeometry(100, 50, 117, 230);
  m.appID = 6;
  m.layoutSmallLedDev();
  // Anchors are in the parent's coordinates. The left one lies two pixels before the module's edge
  // at 100, the right one at 100 + 117 = 217, the first column past it. The height is the module's
  // top plus the LED's top and half its height.
  EXPECT_EQ(m.getModevDevPort(0), QPoint(98, 50 + 35 + 6 + 1)); // left
  EXPECT_EQ(m.getModevDevPort(2), QPoint(217, 50 + 180 + 5));   // right
  EXPECT_EQ(m.getModevDevPort(23), QPoint(0, 0));               // no such LED
}

TEST(DeveModule, JoiningTakesOneValidLinePerPort)
{
  CDeveModule m;
  m.appID = 6;
  m.layoutSmallLedDev();
  m.addLineWithID(3, kId.left(14));
  EXPECT_FALSE(m.modInfos[3].joined);
  m.addLineWithID(3, kId);
  EXPECT_TRUE(m.isPortHasJoined(3));
  EXPECT_TRUE(m.ledWithTag(3)->active());
  // The record takes over the port type of its LED, 21 for tag 3.
  EXPECT_EQ(m.modInfos[3].portType, 21);
  m.addLineWithID(3, "240315093056790");
  EXPECT_EQ(m.modInfos[3].lineID, kId); // refused
  m.addLineWithID(24, kId);             // outside the records: ignored
  m.addLineWithID(-1, kId);
  EXPECT_TRUE(m.isModhasLined());

  m.deleteLine("999999999999999");
  EXPECT_TRUE(m.isPortHasJoined(3));
  m.deleteLine(kId);
  // Deleting resets the whole record to its defaults, not just the joined flag.
  EXPECT_EQ(m.modInfos[3], DevModInfo{});
  EXPECT_FALSE(m.ledWithTag(3)->active());
  EXPECT_FALSE(m.isModhasLined());
}

TEST(DeveModule, HeadModuleReplacesItsLineAndCopiesItToTheLetter)
{
  CDeveModule m;
  m.appID = 153;
  m.layoutSmallLedDev();
  m.addItems();
  // A hidden selector stores no number, so it has to be in place before this call. The number then
  // chooses the entry of headInfos, while modInfos stays indexed by port: port 1 is copied to
  // entry 2, along with its port type 11.
  m.setLineNum(2);
  m.addLineWithID(1, kId);
  m.addLineWithID(1, "240315093056790");
  EXPECT_EQ(m.modInfos[1].lineID, "240315093056790");
  EXPECT_EQ(m.headInfos[2].lineID, "240315093056790");
  EXPECT_TRUE(m.headInfos[2].joined);
  EXPECT_EQ(m.headInfos[2].lineIndex, 2);
  EXPECT_EQ(m.headInfos[2].portType, 11);
}

TEST(DeveModule, ListBoxLinesAndOutOfRangeIndices)
{
  CDeveModule m;
  m.appID = 6;
  m.layoutSmallLedDev();
  const QString empty = m.getsigLineInfo(0);
  // 2 + 10 + 8 + 9 + 6 + 11 + 4 + 6 = 56. The gaps are fixed runs of spaces, so the length varies
  // with the words: the joined row below has 61 characters.
  EXPECT_EQ(empty.size(), 56);
  EXPECT_EQ(empty, "00" + QString(10, ' ') + "unJoined" + QString(9, ' ') + "EndDev" +
                       QString(11, ' ') + "NULL" + QString(6, ' '));
  // Set before the join, which must leave both fields alone: the row then reads OrignDev and
  // contrlCenterindex() returns the 7.
  m.modInfos[5].isOrigin = true;
  m.modInfos[5].toTag = 7;
  m.addLineWithID(5, kId);
  EXPECT_EQ(m.getsigLineInfo(5), "05" + QString(10, ' ') + "Joined" + QString(9, ' ') + "OrignDev" +
                                     QString(8, ' ') + "ID:" + kId);
  EXPECT_EQ(m.contrlCenterindex(5), 7);
  EXPECT_EQ(m.getsigLineInfo(24), QString());
  EXPECT_EQ(m.getsigLineInfo(-1), QString());
  EXPECT_EQ(m.contrlCenterindex(200), 0);

  QListWidget box;
  m.showDevInfo_toListbox(&box);
  ASSERT_EQ(box.count(), 20);
  // The list has one row per port, and the row number serves as the port index, so deleting with
  // row 5 current clears record 5.
  box.setCurrentRow(5);
  m.deleteDevInfo_fromListbox(&box);
  EXPECT_FALSE(m.modInfos[5].joined);
  m.showDevInfo_toListbox(nullptr);
}

TEST(DeveModule, LineSelectorAndSubclasses)
{
  CDeveModule m;
  m.setLineNum(3); // selector hidden: not stored
  EXPECT_EQ(m.lineIndex(), 0);
  CDeveHVX hvx;
  EXPECT_EQ(hvx.moduleKind, 101);
  EXPECT_FALSE(hvx.lineCombo->isHidden());
  EXPECT_TRUE(hvx.idLabel->isHidden());
  hvx.setLineNum(3);
  EXPECT_EQ(hvx.lineIndex(), 3);
  EXPECT_EQ(hvx.portIndex(), 3);
  // In this subclass portIndex() follows the selected line, so the port set here has no effect on
  // it.
  hvx.setPortInddex(7);
  EXPECT_EQ(hvx.portIndex(), 3);
  hvx.lineCombo->setCurrentIndex(1);
  EXPECT_EQ(hvx.lineIndex(), 1);
  CDeveRouter router;
  EXPECT_EQ(router.moduleKind, 100);
  EXPECT_TRUE(router.lineCombo->isHidden());
}

TEST(DeveModule, ConnectStatusIgnoresUnknownValues)
{
  CDeveModule m;
  m.setConnectStatus(CDeveModule::ConnectFailed);
  EXPECT_FALSE(m.indicatorLabel->isTransparent());
  EXPECT_EQ(m.indicatorLabel->color(), tcolor::clRed);
  // Red is set first so that an ignored value can be told from one that resets the indicator.
  m.setConnectStatus(static_cast<CDeveModule::status_connects>(3));
  EXPECT_EQ(m.indicatorLabel->color(), tcolor::clRed);
  m.setConnectStatus(CDeveModule::ConnectNone);
  EXPECT_TRUE(m.indicatorLabel->isTransparent());
}
