/*
 * Checks a panel with a row of filter lights, a bypass button, a clear button and a group of two Q
 * factor choices. Loaded() has to run before the choices can be used, so the fixture calls it
 * ahead of show(). State is changed both by mouse clicks and by setters, because the two differ: a
 * bypass press also locks the Q factor group and emits a signal, while the setter leaves the group
 * enabled. Results are read from the getters, the child widgets and pixels of the rendered panel.
 */
#include "controls/common/XShapeLed.h"
#include "controls/mixing/FilterBCPanelControl.h"
#include "controls/mixing/SwitcherButton.h"
#include "support/NamedRows.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

using namedrows::PrintTo;

class FilterPanelTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Creates the radio items; until then item() has nothing to return.
    panel.Loaded();
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  }
  // The widget must be a direct child of the panel, since its geometry is used as a position in
  // the panel's image. Four pixels in from the corner stays clear of the edge and the caption.
  QColor pixelOf(QWidget *w)
  {
    const QPoint p = w->geometry().topLeft() + QPoint(4, 4);
    return panel.grab().toImage().pixelColor(p);
  }
  // Status 2 is the lit state; each comparison adds 1 or 0.
  int litCount()
  {
    int n = 0;
    for (int i = 0; i < CFilterBCPanel::kFilters; ++i)
      n += panel.filterLed(i)->ledStatus() == 2;
    return n;
  }
  QAbstractButton *item(int i) { return panel.qFactorItems()->button(i); }

  CFilterBCPanel panel;
};

// --- geometry ---------------------------------------------------------------------------

struct FilterCase
{
  int index;
  int x;
};

class FilterPlacement : public FilterPanelTest, public ::testing::WithParamInterface<FilterCase>
{
};

// Columns are 42 wide with a gap of 6, so index 11 starts at 6 + 11 * 48 = 534. The light begins
// where the number ends: 41 + 16 = 57.
TEST_P(FilterPlacement, NumberAndIndicatorShareTheirColumn)
{
  const FilterCase &c = GetParam();
  EXPECT_EQ(panel.filterLabel(c.index)->geometry(), QRect(c.x, 41, 42, 16));
  EXPECT_EQ(panel.filterLabel(c.index)->text(), QString::number(c.index));
  EXPECT_EQ(panel.filterLed(c.index)->geometry(), QRect(c.x, 57, 42, 25));
}

INSTANTIATE_TEST_SUITE_P(Default, FilterPlacement,
                         ::testing::Values(FilterCase{0, 6}, FilterCase{1, 54}, FilterCase{6, 294},
                                           FilterCase{11, 534}),
                         [](const auto &info) {
                           return "Filter" + std::to_string(info.param.index);
                         });

TEST_F(FilterPanelTest, ButtonsAndGroupFollowTheIndicators)
{
  EXPECT_EQ(panel.size(), QSize(980, 82));
  // Each part starts from the end of the one before: 534 + 42 + 12 = 588 for bypass, 588 + 92 + 6
  // = 686 for clear, and 686 + 81 + 12 = 779 for the group.
  EXPECT_EQ(panel.bypassButton()->geometry(), QRect(588, 41, 92, 42));
  EXPECT_EQ(panel.bypassButton()->text(), "BYPASS");
  EXPECT_EQ(panel.clearButton()->geometry(), QRect(686, 41, 81, 42));
  EXPECT_EQ(panel.clearButton()->text(), "Clear");
  EXPECT_EQ(panel.qFactorGroup()->geometry(), QRect(779, 37, 167, 42));
  EXPECT_EQ(panel.titleLabel()->pos(), QPoint(5, 5));
  EXPECT_EQ(panel.titleLabel()->text(), "FBC_1_Filter");

  // Sizes grow in proportion to the light's width: 16 * 50 / 42 gives 19 for the number, 25 * 50 /
  // 42 rounds to 30 for the light and 92 * 50 / 42 to 110 for the bypass button. The column step
  // becomes 56.
  panel.setWidthOfsmallLed(50);
  EXPECT_EQ(panel.filterLed(1)->geometry(), QRect(62, 41 + 19, 50, 30));
  EXPECT_EQ(panel.bypassButton()->geometry(), QRect(6 + 11 * 56 + 50 + 12, 41, 110, 50));
  panel.setWidthOfRadioGrp(200);
  EXPECT_EQ(panel.qFactorGroup()->width(), 200);
}

// --- filters ----------------------------------------------------------------------------

TEST_F(FilterPanelTest, FilterStatusLightsTheFirstCount)
{
  EXPECT_EQ(litCount(), 0);
  EXPECT_EQ(pixelOf(panel.filterLed(0)), QColor(0, 85, 0));

  panel.setFilterStatus(3);
  EXPECT_EQ(litCount(), 3);
  EXPECT_EQ(panel.filterLed(2)->ledStatus(), 2);
  EXPECT_EQ(pixelOf(panel.filterLed(2)), QColor(0, 255, 0));
  EXPECT_EQ(pixelOf(panel.filterLed(3)), QColor(0, 85, 0));

  // Zero darkens the lights but does not replace the stored count, which is why
  // RefleshFiltersStatus() can light three again.
  panel.setFilterStatus(0);
  EXPECT_EQ(litCount(), 0);
  EXPECT_EQ(panel.filterCountValue(), 3);
  panel.RefleshFiltersStatus();
  EXPECT_EQ(litCount(), 3);

  panel.setFilterStatus(12);
  EXPECT_EQ(litCount(), 12);
  // One more than there are filters: all lights go dark and the stored 12 is kept.
  panel.setFilterStatus(13);
  EXPECT_EQ(litCount(), 0);
  EXPECT_EQ(panel.filterCountValue(), 12);
}

// --- user actions -----------------------------------------------------------------------

TEST_F(FilterPanelTest, BypassTogglesAndLocksTheQFactor)
{
  QSignalSpy spy(&panel, &CFilterBCPanel::OnBypassClick);
  QTest::mouseClick(panel.bypassButton(), Qt::LeftButton);
  EXPECT_EQ(panel.filterByPas(), 1);
  EXPECT_TRUE(panel.bypassButton()->isSelected());
  EXPECT_FALSE(panel.qFactorGroup()->isEnabled());
  EXPECT_EQ(pixelOf(panel.bypassButton()), QColor(255, 0, 0));

  QTest::mouseClick(panel.bypassButton(), Qt::LeftButton);
  EXPECT_EQ(spy.count(), 2);
  // Second emission, first argument: the signal carries the panel itself as a QObject pointer.
  EXPECT_EQ(spy.at(1).at(0).value<QObject *>(), &panel);
  EXPECT_EQ(panel.filterByPas(), 0);
  EXPECT_TRUE(panel.qFactorGroup()->isEnabled());
  EXPECT_EQ(pixelOf(panel.bypassButton()), QColor(128, 128, 128));
}

TEST_F(FilterPanelTest, QFactorChoiceIsReadBack)
{
  QSignalSpy radio(&panel, &CFilterBCPanel::OnRadioClick);
  // Aims near the left edge, where a radio button has its indicator; the middle of a wide item can
  // lie outside the area that reacts.
  QTest::mouseClick(item(1), Qt::LeftButton, {}, QPoint(6, item(1)->height() / 2));
  EXPECT_EQ(radio.count(), 1);
  EXPECT_EQ(panel.filterQfacter(), 1);
  QTest::mouseClick(panel.bypassButton(), Qt::LeftButton);
  std::array<quint8, 2> v{};
  // Both flags are 1 by now, one from the radio press and one from the bypass press.
  EXPECT_EQ(panel.getFilterByPas_Qv(v), (std::array<quint8, 2>{1, 1}));
}

TEST_F(FilterPanelTest, ClearResetsWithOneEventOnlyWhenPressed)
{
  QSignalSpy cleared(&panel, &CFilterBCPanel::OnClearClick);
  QSignalSpy bypass(&panel, &CFilterBCPanel::OnBypassClick);
  QSignalSpy radio(&panel, &CFilterBCPanel::OnRadioClick);
  panel.setFilterStatus(5);
  panel.setFilterQfacter(1);
  // The setter alone leaves the group enabled. Two presses bring the value back to 1 and lock the
  // group, so Clear() has a lock to undo.
  panel.setFilterByPas(1);
  QTest::mouseClick(panel.bypassButton(), Qt::LeftButton); // 1 -> 0
  QTest::mouseClick(panel.bypassButton(), Qt::LeftButton); // 0 -> 1, group disabled
  ASSERT_FALSE(panel.qFactorGroup()->isEnabled());

  // Called from code it resets silently; the button press further down gives the single signal.
  panel.Clear();
  EXPECT_EQ(cleared.count(), 0);
  EXPECT_EQ(litCount(), 0);
  EXPECT_EQ(panel.filterByPas(), 0);
  EXPECT_EQ(panel.filterQfacter(), 0);
  EXPECT_EQ(panel.filterCountValue(), 0);
  EXPECT_FALSE(panel.bypassButton()->isSelected());
  EXPECT_TRUE(panel.qFactorGroup()->isEnabled());
  EXPECT_TRUE(item(1)->isChecked()); // the group's choice is left as it was

  QTest::mouseClick(panel.clearButton(), Qt::LeftButton);
  EXPECT_EQ(cleared.count(), 1);
  EXPECT_FALSE(panel.clearButton()->isSelected());
  // These two are the presses made during the setup, so clearing added none. The radio count stays
  // 0 because setFilterQfacter() checks an item without reporting it.
  EXPECT_EQ(bypass.count(), 2);
  EXPECT_EQ(radio.count(), 0);
}

// --- properties -------------------------------------------------------------------------

TEST_F(FilterPanelTest, BypassAndQFactorSetters)
{
  panel.setFilterByPas(1);
  EXPECT_TRUE(panel.bypassButton()->isSelected());
  EXPECT_TRUE(panel.qFactorGroup()->isEnabled());

  // There are just the choices 0 and 1; 2 falls back to 0 and the first item is checked.
  panel.setFilterQfacter(2);
  EXPECT_EQ(panel.filterQfacter(), 0);
  EXPECT_TRUE(item(0)->isChecked());
  panel.setFilterQfacter(1);
  EXPECT_EQ(panel.filterQfacter(), 1);
  EXPECT_TRUE(item(1)->isChecked());
  EXPECT_EQ(item(1)->text(), "QFactor40");
}

TEST_F(FilterPanelTest, ColourSettersReachIndicatorsAndButtons)
{
  // One lit and one dark light next to each other let both colours be sampled.
  panel.setFilterStatus(1);
  panel.setSlectColor(tcolor::clYellow);
  EXPECT_EQ(pixelOf(panel.filterLed(0)), QColor(255, 255, 0));
  // The clear button shares its select colour with the lights, while bypass has one of its own.
  EXPECT_EQ(panel.clearButton()->selectColor(), tcolor::toQColor(tcolor::clYellow));
  panel.setUnslectColor(tcolor::clNavy);
  EXPECT_EQ(pixelOf(panel.filterLed(1)), QColor(0, 0, 128));
  panel.setBypasColor(tcolor::clBlue);
  EXPECT_EQ(panel.bypassButton()->selectColor(), tcolor::toQColor(tcolor::clBlue));
  panel.setDefaultBtnColor(tcolor::clWhite);
  EXPECT_EQ(pixelOf(panel.clearButton()), QColor(255, 255, 255));
  EXPECT_EQ(panel.bypassButton()->unSelectColor(), tcolor::toQColor(tcolor::clWhite));

  QFont f = panel.btnFont();
  f.setBold(true);
  panel.setBtnFont(f);
  EXPECT_TRUE(panel.bypassButton()->font().bold());
  EXPECT_TRUE(panel.clearButton()->font().bold());
  panel.setTittle("FBC_2_Filter");
  EXPECT_EQ(panel.titleLabel()->text(), "FBC_2_Filter");
}

TEST(FilterPanel, ItemsComeFromLoadedOnlyAndOnce)
{
  CFilterBCPanel panel;
  EXPECT_TRUE(panel.qFactorItems()->buttons().isEmpty());
  panel.setFilterQfacter(1); // no items yet: stored only
  EXPECT_EQ(panel.filterQfacter(), 1);

  panel.Loaded();
  // A second call must not add the items again, or four buttons would be found below.
  panel.Loaded();
  const auto items = panel.qFactorItems()->buttons();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(panel.qFactorItems()->button(0)->text(), "QFactor10");
  EXPECT_EQ(panel.qFactorItems()->button(1)->text(), "QFactor40");
  EXPECT_EQ(panel.qFactorItems()->checkedId(), 0);
}

TEST(FilterPanel, PublishesEveryPropertyWithItsDefault)
{
  CFilterBCPanel panel;
  // Colours are held as QColor and the Q factor as its enum, so the comparison is between values
  // of the same type.
  const std::vector<std::pair<const char *, QVariant>> expected{
      {"dp_leftIndentation", 6},
      {"dp_leftRightGap", 6},
      {"dp_widthOfSmallBtn", 42},
      {"dp_widthOfRadioGroup", 167},
      {"dp_topIdentation", 41},
      {"dp_unslectColor", QVariant(tcolor::toQColor(tcolor::fromRgb(0, 85, 0)))},
      {"dp_slectColor", QVariant(tcolor::toQColor(tcolor::clLime))},
      {"dp_bypasColor", QVariant(tcolor::toQColor(tcolor::clRed))},
      {"dp_defaultBtnColor", QVariant(tcolor::toQColor(tcolor::fromRgb(128, 128, 128)))},
      {"dp_fbc_bypas", 0},
      {"dp_fbc_qfactor", QVariant::fromValue(CFilterBCPanel::QFactor10)},
      {"dp_title", QString("FBC_1_Filter")}};
  for (const auto &[name, value] : expected) {
    const QVariant v = panel.property(name);
    // property() returns an invalid QVariant for a name that is not published, so a renamed
    // property stops the test here with its name.
    ASSERT_TRUE(v.isValid()) << name;
    EXPECT_EQ(v, value) << name;
  }
  // The default font depends on the platform, so just its type is checked.
  EXPECT_TRUE(panel.property("dp_btnFont").canConvert<QFont>());
}

} // namespace
