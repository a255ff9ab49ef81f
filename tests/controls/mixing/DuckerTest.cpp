/*
 * Checks a panel with two sections of channel buttons, source and BGM, whose choices lock each
 * other out. Presses go through real mouse clicks and are judged by the change signal, the
 * buttons' selected and enabled states, and sampled pixels. The host's path is tested apart from
 * that: setters change the status arrays first, and RefleshControl then brings the buttons into
 * line. Layout is checked against exact coordinates, so a change in the spacing rules shows up
 * here. The button class also has a test of its own, without the panel around it.
 */
#include "controls/mixing/DuckerSelectControl.h"
#include "controls/mixing/SwitcherButton.h"
#include "support/NamedRows.h"

#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

using namedrows::PrintTo;

// Section numbers as button() and sectionLabel() take them.
constexpr int kSource = 0;
constexpr int kBgm = 1;

// googletest builds a new fixture for each test, so no choice or property carries over from one
// test to the next.
class DuckerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The clicks and pixel checks work on a shown window, so a test starts only once the window is
    // exposed.
    ducker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ducker));
  }
  // Sends a mouse event instead of calling a slot, so a disabled button ignores it as it would for
  // a user. The tag must be one that has a button, since the pointer goes to mouseClick()
  // unchecked.
  void press(int section, int tag)
  {
    QTest::mouseClick(ducker.button(section, tag), Qt::LeftButton);
  }
  CSwitchButton *src(int tag) { return ducker.button(kSource, tag); }
  CSwitchButton *bgm(int tag) { return ducker.button(kBgm, tag); }

  CDuckerControl ducker;
};

// --- geometry ---------------------------------------------------------------------------

struct ButtonCase
{
  const char *name;
  int section;
  int tag;
  // In the control's own coordinates, as geometry() reports them.
  QPoint topLeft;
  const char *caption;
};

class DuckerPlacement : public DuckerTest, public ::testing::WithParamInterface<ButtonCase>
{
};

// With the default 45-pixel buttons the columns are 51 apart: tag 7 sits at 30 + 7 * 51 = 387.
// Tags 0 to 7 fill the local row and 16 to 23 the network row. Tags 8 and 10 share the separate
// column at x 499, one in each row, and their captions are 9 and 10.
TEST_P(DuckerPlacement, ButtonSitsAtItsPlace)
{
  const ButtonCase &c = GetParam();
  CSwitchButton *b = ducker.button(c.section, c.tag);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->geometry(), QRect(c.topLeft, QSize(45, 27)));
  EXPECT_EQ(b->text(), c.caption);
  EXPECT_EQ(b->tag(), c.tag);
}

INSTANTIATE_TEST_SUITE_P(Default, DuckerPlacement,
                         ::testing::Values(ButtonCase{"SourceLocal1", kSource, 0, {30, 47}, "1"},
                                           ButtonCase{"SourceLocal8", kSource, 7, {387, 47}, "8"},
                                           ButtonCase{"SourceTag8", kSource, 8, {499, 47}, "9"},
                                           ButtonCase{"SourceTag10", kSource, 10, {499, 123}, "10"},
                                           ButtonCase{"SourceNet1", kSource, 16, {30, 123}, "1"},
                                           ButtonCase{"SourceNet8", kSource, 23, {387, 123}, "8"},
                                           ButtonCase{"BgmLocal1", kBgm, 0, {30, 213}, "1"},
                                           ButtonCase{"BgmTag8", kBgm, 8, {499, 213}, "9"},
                                           ButtonCase{"BgmTag10", kBgm, 10, {499, 289}, "10"},
                                           ButtonCase{"BgmNet8", kBgm, 23, {387, 289}, "8"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DuckerTest, SectionsAndDividerSitAtTheirPlaces)
{
  EXPECT_EQ(ducker.size(), QSize(650, 370));
  EXPECT_EQ(ducker.titleLabel()->pos(), QPoint(9, 5));
  EXPECT_EQ(ducker.titleLabel()->text(), "Source Select");
  EXPECT_EQ(ducker.sectionLabel(kSource, 0)->pos(), QPoint(30, 26));
  EXPECT_EQ(ducker.sectionLabel(kSource, 1)->pos(), QPoint(30, 102));
  EXPECT_EQ(ducker.sectionLabel(kBgm, 0)->pos(), QPoint(30, 192));
  EXPECT_EQ(ducker.sectionLabel(kBgm, 1)->pos(), QPoint(30, 268));
  EXPECT_EQ(ducker.sectionLabel(kBgm, 1)->text(), "Network Input");
  EXPECT_EQ(ducker.divider()->geometry(), QRect(0, 160, 648, 2));
  EXPECT_EQ(ducker.bgmLabel()->pos(), QPoint(9, 171));
  EXPECT_EQ(ducker.bgmLabel()->text(), "BGM Setting");
  // The tags between the used ranges, and one just beyond each end, must give null and not a
  // neighbouring button.
  for (int tag : {9, 11, 12, 13, 14, 15, 24, -1})
    EXPECT_EQ(ducker.button(kSource, tag), nullptr) << tag;
}

// --- presses ----------------------------------------------------------------------------

TEST_F(DuckerTest, SourceChoiceLocksTheChannelsBgmButton)
{
  QSignalSpy spy(&ducker, &CDuckerControl::OnChange);
  // BGM is chosen first so that the source press has a choice to clear.
  press(kBgm, 2);
  press(kSource, 2);
  // One signal for each press: clearing the BGM choice along the way adds none.
  EXPECT_EQ(spy.count(), 2);
  EXPECT_TRUE(src(2)->isSelected());
  EXPECT_FALSE(bgm(2)->isSelected());
  EXPECT_FALSE(bgm(2)->isEnabled());
  CDuckerControl::StatusArray bgmAry{};
  EXPECT_EQ(ducker.getDuckerBGMAry(bgmAry)[2], 0);
  const QPoint c = src(2)->geometry().topLeft() + QPoint(4, 4); // clear of the caption
  EXPECT_EQ(ducker.grab().toImage().pixelColor(c), QColor(0, 128, 0));

  press(kBgm, 2); // disabled: no effect
  EXPECT_EQ(spy.count(), 2);
  press(kSource, 2);
  EXPECT_EQ(spy.count(), 3);
  EXPECT_FALSE(src(2)->isSelected());
  EXPECT_TRUE(bgm(2)->isEnabled());
  EXPECT_EQ(ducker.grab().toImage().pixelColor(c),
            tcolor::toQColor(tcolor::clBtnFace, ducker.palette()));
}

TEST_F(DuckerTest, BgmChoiceLocksTheSourceOnlyWhenMasterDisabled)
{
  press(kBgm, 4);
  EXPECT_TRUE(bgm(4)->isSelected());
  EXPECT_TRUE(src(4)->isEnabled());
  // Takes the choice back, so the mode below is switched with nothing selected.
  press(kBgm, 4);

  ducker.setIsMasterDisabled(true);
  press(kBgm, 4);
  EXPECT_FALSE(src(4)->isEnabled());
  // Created after the locking press, so it counts just the dead press on the source and the
  // release that follows.
  QSignalSpy spy(&ducker, &CDuckerControl::OnChange);
  press(kSource, 4);
  EXPECT_EQ(spy.count(), 0);
  press(kBgm, 4);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_TRUE(src(4)->isEnabled());
  EXPECT_FALSE(bgm(4)->isSelected());
}

TEST_F(DuckerTest, SourceArrayHoldsTheChosenTags)
{
  press(kSource, 16); // Network 1
  press(kSource, 10); // button 10
  CDuckerControl::StatusArray a;
  // Filled with a value that is neither 0 nor 1, so an element the getter failed to write would be
  // noticed, including those of tags without a button.
  a.fill(7);
  ducker.getDuckerSourceAry(a);
  for (int t = 0; t < CDuckerControl::kTags; ++t)
    EXPECT_EQ(a[t], (t == 16 || t == 10) ? 1 : 0) << t;
}

// --- host functions ---------------------------------------------------------------------

TEST_F(DuckerTest, SetValueFunctionsIgnoreTagsWithoutButtons)
{
  for (int tag : {9, 11, 15, 24, -1}) {
    ducker.setDuckerSourceEnabledValue(true, tag);
    ducker.setDuckerBGMEnabledValue(true, tag);
  }
  CDuckerControl::StatusArray s{}, b{};
  ducker.getDuckerSourceAry(s);
  ducker.getDuckerBGMAry(b);
  EXPECT_EQ(s, CDuckerControl::StatusArray{});
  EXPECT_EQ(b, CDuckerControl::StatusArray{});
}

// Shows the two stages of a host change. The status arrays follow at once, and the source value
// also clears the channel's BGM status, while the selected looks and the BGM lock wait for
// RefleshControl().
TEST_F(DuckerTest, SetValueShowsOnlyAfterRefleshControl)
{
  press(kBgm, 3);
  ducker.setDuckerSourceEnabledValue(true, 3);
  CDuckerControl::StatusArray s{}, b{};
  EXPECT_EQ(ducker.getDuckerSourceAry(s)[3], 1);
  EXPECT_EQ(ducker.getDuckerBGMAry(b)[3], 0);
  EXPECT_FALSE(bgm(3)->isSelected());
  EXPECT_FALSE(src(3)->isSelected()); // look unchanged until RefleshControl
  EXPECT_TRUE(bgm(3)->isEnabled());

  ducker.RefleshControl();
  EXPECT_TRUE(src(3)->isSelected());
  EXPECT_FALSE(bgm(3)->isEnabled());

  // False acts directly on the source button: it is disabled without a refresh.
  ducker.setDuckerSourceEnabledValue(false, 5);
  EXPECT_FALSE(src(5)->isEnabled());
  ducker.setDuckerBGMEnabledValue(true, 20);
  ducker.RefleshControl();
  EXPECT_TRUE(bgm(20)->isSelected());
  EXPECT_TRUE(src(20)->isEnabled()); // never locks a source for a BGM channel
}

// Two locks are set up first: BGM 6 disables source 6, and source 0 disables BGM 0. Reset() lifts
// the second but leaves the first, and it emits no change signal.
TEST_F(DuckerTest, ResetClearsAllButKeepsSourceEnabledStates)
{
  ducker.setIsMasterDisabled(true);
  press(kBgm, 6);
  press(kSource, 0);
  QSignalSpy spy(&ducker, &CDuckerControl::OnChange);
  ducker.Reset();
  EXPECT_EQ(spy.count(), 0);
  CDuckerControl::StatusArray s{}, b{};
  EXPECT_EQ(ducker.getDuckerSourceAry(s), CDuckerControl::StatusArray{});
  EXPECT_EQ(ducker.getDuckerBGMAry(b), CDuckerControl::StatusArray{});
  EXPECT_FALSE(src(0)->isSelected());
  EXPECT_FALSE(bgm(6)->isSelected());
  EXPECT_TRUE(bgm(0)->isEnabled());
  EXPECT_FALSE(src(6)->isEnabled());
}

// --- properties -------------------------------------------------------------------------

struct SetterCase
{
  const char *name;
  const char *property;
  // Must leave the property at its earlier value.
  int refused;
  int accepted;
};

class DuckerSetter : public DuckerTest, public ::testing::WithParamInterface<SetterCase>
{
};

// Goes through the property names, so the published setter is tested along with its limit. The
// value is read beforehand, which keeps the defaults out of the table.
TEST_P(DuckerSetter, RefusesValuesAtOrAboveItsLimit)
{
  const SetterCase &c = GetParam();
  const QVariant before = ducker.property(c.property);
  ducker.setProperty(c.property, c.refused);
  EXPECT_EQ(ducker.property(c.property), before);
  ducker.setProperty(c.property, c.accepted);
  EXPECT_EQ(ducker.property(c.property).toInt(), c.accepted);
}

// 650 x 370: horizontal values below 130, the top below 123.
INSTANTIATE_TEST_SUITE_P(
    Limits, DuckerSetter,
    ::testing::Values(SetterCase{"LeftIndentation", "dp_leftIndentation", 130, 129},
                      SetterCase{"LeftRightGap", "dp_leftRightGap", 200, 129},
                      SetterCase{"ButtonWidth", "dp_widthOfSmallBtn", 130, 20},
                      SetterCase{"TopIdentation", "dp_topIdentation", 123, 122}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DuckerTest, LayoutPropertiesMoveTheButtons)
{
  ducker.setwidthOfSmallBtn(40);
  // The column step is the width plus 6, here 46, and the height keeps the ratio 27 / 45: 40 * 27
  // / 45 = 24.
  EXPECT_EQ(src(1)->geometry(), QRect(30 + 46, 47, 40, 24));
  // The 40 is the row pitch, which equals the button width. With width 45 the same sum gives the
  // default 123.
  EXPECT_EQ(src(16)->y(), 5 + 21 + 40 + 31 + 21);
  ducker.setLeftIndentation(20);
  // 60 is 3 * 20, and the title below stands at 20 - 1 = 19.
  EXPECT_EQ(src(0)->x(), 60);
  EXPECT_EQ(ducker.titleLabel()->x(), 19);
  // 325, half of the 650 width, is refused and the old 167 stays; 324 is accepted.
  ducker.setWidthOfRadioGrp(325);
  EXPECT_EQ(ducker.widthOfRadioGrp(), 167);
  ducker.setWidthOfRadioGrp(324);
  EXPECT_EQ(ducker.widthOfRadioGrp(), 324);
}

// Setting the pitch runs a layout, and the layout puts the pitch back to the button width of 45,
// so 60 never moves a row.
TEST_F(DuckerTest, EveryLayoutResetsTheRowPitch)
{
  ducker.setRowPitch(60);
  EXPECT_EQ(ducker.rowPitch(), 45);
  EXPECT_EQ(src(16)->y(), 123);
}

TEST_F(DuckerTest, ColoursFontAndTitleReachTheButtons)
{
  // With one button selected, both colours can be seen at work: this one must turn red and the
  // unselected ones yellow.
  press(kSource, 1);
  ducker.setSlectColor(tcolor::clRed);
  ducker.setUnslectColor(tcolor::clYellow);
  EXPECT_EQ(src(1)->color(), tcolor::clRed);
  EXPECT_EQ(bgm(23)->color(), tcolor::clYellow);
  const QPoint c = src(0)->geometry().topLeft() + QPoint(4, 4); // clear of the caption
  EXPECT_EQ(ducker.grab().toImage().pixelColor(c), QColor(255, 255, 0));

  QFont f = ducker.btnFont();
  f.setPointSize(15);
  ducker.setBtnFont(f);
  EXPECT_EQ(bgm(10)->font().pointSize(), 15);
  ducker.setTittle("Ducker 2");
  EXPECT_EQ(ducker.titleLabel()->text(), "Ducker 2");
  EXPECT_EQ(ducker.property("dp_title").toString(), "Ducker 2");
}

// The button does not select itself; its owner has to call setSelected(). A colour set for the
// state that is not showing is kept until that state returns, as white is here.
TEST(SwitchButton, ShowsTheColourOfItsState)
{
  CSwitchButton b;
  EXPECT_EQ(b.color(), tcolor::clBtnFace);
  QSignalSpy clicked(&b, &QPushButton::clicked);
  QTest::mouseClick(&b, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_FALSE(b.isSelected()); // a press alone does not select
  b.setSelected(true);
  EXPECT_EQ(b.color(), tcolor::clRed);
  b.setSelectColor(tcolor::clBlue);
  EXPECT_EQ(b.color(), tcolor::clBlue);
  b.setUnSelectColor(tcolor::clWhite);
  EXPECT_EQ(b.color(), tcolor::clBlue);
  b.setSelected(false);
  EXPECT_EQ(b.color(), tcolor::clWhite);
}

} // namespace
