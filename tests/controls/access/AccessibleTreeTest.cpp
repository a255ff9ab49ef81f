// What assistive technology reads from each control, through Qt's accessibility API.
#include "controls/common/XPNGPanel.h"
#include "controls/common/XShapeLed.h"
#include "controls/mixing/CMatrixControl.h"
#include "controls/mixing/ColorButton.h"
#include "controls/mixing/DuckerSelectControl.h"
#include "controls/mixing/FilterBCPanelControl.h"
#include "controls/mixing/SwitcherButton.h"
#include "controls/plotting/CMeter.h"
#include "controls/plotting/FrequencyPlot.h"
#include "controls/plotting/NoiseGateDyn.h"
#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"
#include "support/NamedRows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

using namedrows::PrintTo;

// Builds the controls inside the test process and checks the role, name, state, value and
// description they report through Qt's accessibility interfaces. Two tables of cases check how
// buttons are named, and the other tests change a control and read it again. Changes come from the
// mouse, the keyboard, the control's setters or an accessible action, and an action must also
// reach the control's own data. Interfaces belong to Qt and are not deleted here. A pointer
// fetched once is read again after later changes and has to report the new state.
QAccessibleInterface *iface(QObject *o)
{
  return QAccessible::queryAccessibleInterface(o);
}

// Uses the interface at once, so the object must have one.
QString name(QObject *o)
{
  return iface(o)->text(QAccessible::Name);
}

// --- matrix --------------------------------------------------------------------------------

struct CrosspointCase
{
  const char *name;
  // Chooses the grid: true for the inputs to the FBC buses, false for the outputs.
  bool fbc;
  // Row times row length plus column, where the row is the destination and the column the source.
  // A row has 23 buttons in the output grid and 18 in the FBC grid.
  int index;
  const char *expected;
};

// GoogleTest builds a new fixture for each case, so each one starts from a matrix with no
// connections.
class MatrixCrosspoints : public ::testing::TestWithParam<CrosspointCase>
{
protected:
  CMatrix matrix;
};

} // namespace

TEST_P(MatrixCrosspoints, AreCheckBoxesNamedSourceToDestination)
{
  const CrosspointCase &c = GetParam();
  CColorButton *b = c.fbc ? matrix.fbcButton(c.index) : matrix.outputButton(c.index);
  QAccessibleInterface *a = iface(b);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::CheckBox);
  EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.expected));
  EXPECT_TRUE(a->state().checkable);
  EXPECT_FALSE(a->state().checked);
  // The crosspoints sit directly below the matrix in the accessible tree, with no container
  // between them.
  EXPECT_EQ(a->parent()->object(), &matrix);
}

// In 14 * 23 + 2, row 14 is Net 05 and column 2 is Local 03. Row 17 is Net 08, row 0 is Local 01
// and row 8 is TWD 9. In the FBC grid 3 * 18 + 11 is row 3, FBC4, and column 11, Net 02. The first
// field becomes part of the test name, so it holds letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Names, MatrixCrosspoints,
    ::testing::Values(CrosspointCase{"LocalToNet", false, 14 * 23 + 2, "Local 03 → Net 05"},
                      CrosspointCase{"TwdToLocal", false, 0 * 23 + 9, "TWD 10 → Local 01"},
                      CrosspointCase{"FbcBusToOutput", false, 17 * 23 + 19, "FBC2 → Net 08"},
                      CrosspointCase{"WhiteNoise", false, 8 * 23 + 22, "WhiteNoise → TWD 9"},
                      CrosspointCase{"InputToFbcBus", true, 3 * 18 + 11, "Net 02 → FBC4"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MatrixAccessible, CheckedFollowsPressesAndHostSettings)
{
  CMatrix matrix;
  matrix.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&matrix));
  CColorButton *pressed = matrix.outputButton(3 * 23 + 4);
  CColorButton *set = matrix.fbcButton(1 * 18 + 6);
  QTest::mouseClick(pressed, Qt::LeftButton);
  // This setter takes the source first and the bus second: (6, 1) is the button at 1 * 18 + 6. The
  // setter and getter of the output mixer take them the other way round, row before column.
  matrix.setFBC_ConnectStatus(true, 6, 1);
  matrix.setFBC_ConnectStatus(true, 6, 1); // no change, no event
  EXPECT_TRUE(iface(pressed)->state().checked);
  EXPECT_TRUE(iface(set)->state().checked);

  // The toggle action is the press.
  QAccessibleActionInterface *act = iface(pressed)->actionInterface();
  ASSERT_NE(act, nullptr);
  ASSERT_TRUE(act->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  // The mouse click switched the crosspoint on, so this second press switches it off. The mixer's
  // own status is checked beside the accessible state, because an action that changed the looks
  // alone would not route anything.
  act->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_FALSE(matrix.getStatusOfOutputMixer(3, 4));
  EXPECT_FALSE(iface(pressed)->state().checked);

  EXPECT_EQ(iface(&matrix)->text(QAccessible::Name), "Routing matrix");
}

TEST(MatrixAccessible, LockedCrosspointsReadDisabledAndKeepTheirState)
{
  CMatrix matrix;
  // Connected before the lock, so that there is a state to keep. (12, 14) is row 12 and column 14,
  // the button at 12 * 23 + 14.
  matrix.setOutputMixer_ConnectStatus(true, 12, 14);
  matrix.setIsCloseNet(true);
  QAccessibleInterface *a = iface(matrix.outputButton(12 * 23 + 14));
  EXPECT_TRUE(a->state().disabled);
  EXPECT_TRUE(a->state().checked);
  // A locked crosspoint must not offer the toggle at all; reading as disabled is not enough.
  EXPECT_FALSE(
      a->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
}

// --- ducker and FBC panel ------------------------------------------------------------------

namespace {

struct ChannelName
{
  const char *name;
  // 0 is the source section and 1 the BGM section. Both have a button for the same channel.
  int section;
  // Counts from 0 within a section, while the names count from 1: tag 2 is Local Input 3. The
  // network inputs from tag 16 on start again at 1, so tag 23 is Network Input 8. Tag 10 is named
  // Network Input 10.
  int tag;
  const char *expected;
};

class DuckerNames : public ::testing::TestWithParam<ChannelName>
{
protected:
  CDuckerControl ducker;
};

} // namespace

TEST_P(DuckerNames, ChannelsAreTogglesNamedBySectionRowAndNumber)
{
  const ChannelName &c = GetParam();
  QAccessibleInterface *a = iface(ducker.button(c.section, c.tag));
  // These report a button that can be checked, unlike the matrix crosspoints, which report a check
  // box.
  EXPECT_EQ(a->role(), QAccessible::Button);
  EXPECT_TRUE(a->state().checkable);
  EXPECT_EQ(a->text(QAccessible::Name), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, DuckerNames,
    ::testing::Values(ChannelName{"SourceLocal3", 0, 2, "Source Select, Local Input 3"},
                      ChannelName{"SourceExtra9", 0, 8, "Source Select, Local Input 9"},
                      ChannelName{"SourceExtra10", 0, 10, "Source Select, Network Input 10"},
                      ChannelName{"BgmNetwork1", 1, 16, "BGM Setting, Network Input 1"},
                      ChannelName{"BgmNetwork8", 1, 23, "BGM Setting, Network Input 8"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DuckerAccessible, StateAndNameFollowTheControl)
{
  CDuckerControl ducker;
  ducker.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ducker));
  // Channel 3 in both sections. BGM is pressed first so that the source button has something to
  // take away.
  CSwitchButton *bgm = ducker.button(1, 3);
  CSwitchButton *src = ducker.button(0, 3);
  QTest::mouseClick(bgm, Qt::LeftButton);
  EXPECT_TRUE(iface(bgm)->state().checked);
  QTest::mouseClick(src, Qt::LeftButton); // takes the channel from BGM
  EXPECT_TRUE(iface(src)->state().checked);
  EXPECT_FALSE(iface(bgm)->state().checked);
  // While the source section holds the channel, its BGM button is locked and not just switched
  // off.
  EXPECT_TRUE(iface(bgm)->state().disabled);

  ducker.setTittle(QStringLiteral("Ducker 2 sources"));
  // The section title is part of the name, so a new title has to show in the names of its buttons.
  // Tag 3 reads as Input 4.
  EXPECT_EQ(name(src), "Ducker 2 sources, Local Input 4");
}

TEST(FilterPanelAccessible, BypassTogglesClearPressesLedsTellTheirStatus)
{
  CFilterBCPanel panel;
  QAccessibleInterface *bypass = iface(panel.bypassButton());
  QAccessibleInterface *clear = iface(panel.clearButton());
  EXPECT_EQ(bypass->text(QAccessible::Name), "BYPASS");
  EXPECT_TRUE(bypass->state().checkable);
  EXPECT_FALSE(bypass->state().checked);
  // The bypass is driven through its accessible action, and the panel's property has to follow.
  bypass->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(panel.filterByPas(), 1);
  EXPECT_TRUE(bypass->state().checked);
  EXPECT_EQ(clear->text(QAccessible::Name), "Clear");
  EXPECT_FALSE(clear->state().checkable);
  clear->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // Clear also takes back the bypass that was switched on just above.
  EXPECT_FALSE(bypass->state().checked);

  // The status is not the number of LEDs to light: 2 lights filterLed(1), and filterLed(2) stays
  // dark.
  panel.setFilterStatus(2);
  XLed *lit = panel.filterLed(1);
  XLed *dark = panel.filterLed(2);
  EXPECT_EQ(iface(lit)->role(), QAccessible::Indicator);
  EXPECT_EQ(name(lit), "Filter 1");
  EXPECT_EQ(iface(lit)->text(QAccessible::Value), "active");
  EXPECT_EQ(iface(dark)->text(QAccessible::Value), "inactive");
}

// --- plotting ------------------------------------------------------------------------------

TEST(PlottingAccessible, MeterHasItsValueAndRange)
{
  CMeter meter;
  meter.SetMax(20);
  meter.SetMetetvalue(7);
  // Fetched once and read again after the value changes below, so it has to give the live value.
  QAccessibleValueInterface *v = iface(&meter)->valueInterface();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->currentValue().toInt(), 7);
  EXPECT_EQ(v->minimumValue().toInt(), 0);
  EXPECT_EQ(v->maximumValue().toInt(), 20);
  EXPECT_EQ(name(&meter), "Level meter");
  meter.SetMetetvalue(7);
  meter.SetMetetvalue(50); // held at the top
  // 50 lies above the maximum of 20, and what is reported is the level held, not the one asked
  // for.
  EXPECT_EQ(v->currentValue().toInt(), 20);
}

TEST(PlottingAccessible, PlotDescribesTheShownRange)
{
  CLFFt plot;
  plot.resize(400, 300);
  plot.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
  // The first two arguments are positions on the frequency axis and not Hz: 100 to 1000 shows
  // labels from 19.7 Hz to 10 kHz. The last two are the level in dB and appear in the text
  // unchanged.
  plot.SetXYMinMax(100, 1000, -40, 10);
  QAccessibleInterface *a = iface(&plot);
  EXPECT_EQ(a->role(), QAccessible::Chart);
  EXPECT_EQ(a->text(QAccessible::Name), "Frequency plot");
  // In Hz and dB from the first to the last label the axes show.
  EXPECT_EQ(a->text(QAccessible::Description), "Frequency 19.7 Hz to 10 kHz, level -40 to 10 dB");

  // Wide enough for the 20 kHz label beside the 10 kHz one.
  plot.resize(800, 300);
  plot.grab(); // laid out at the new size, as a paint does
  plot.SetXYMinMax(278, 1024, -100, 10);
  EXPECT_EQ(a->text(QAccessible::Description), "Frequency 19.7 Hz to 20 kHz, level -100 to 10 dB");
  // With fewer than two labels in view, the edges of the range in Hz.
  plot.SetXYMinMax(690, 720, -20, 5);
  EXPECT_EQ(a->text(QAccessible::Description).toStdString(),
            "Frequency 894 Hz to 1.2 kHz, level -20 to 5 dB");
}

TEST(PlottingAccessible, DynamicsCurveDescribesItsSetting)
{
  CLimitDGSlider curve;
  curve.setGDSliderType(GDSLIDER_EXP);
  // Positions on the sliders, which is why the text says "20 of 50" and "3 of 24" without units.
  // The gain is not set here and reads 0.
  curve.setGdThresholdPos(20);
  curve.setGdRatioPos(3);
  EXPECT_EQ(name(&curve), "Dynamics curve");
  EXPECT_EQ(iface(&curve)->text(QAccessible::Description),
            "Expander: threshold 20 of 50, ratio 3 of 24, gain 0 of 24");
}

// --- topology ------------------------------------------------------------------------------

TEST(TopologyAccessible, ModulesAndLinesAreNamedAndDeleteRemovesThePickedLine)
{
  // Parent of the canvas and both modules, which it deletes when the test ends.
  QWidget host;
  host.resize(700, 450);
  auto *canvas = new CLineDrawer(&host);
  canvas->setGeometry(0, 0, 700, 450);
  const auto add = [&](int id, QRect r) {
    auto *m = new CDeveModule(&host);
    m->ModID = id;
    m->Tag = 10 + id;
    m->appID = 6;
    m->setGeometry(r);
    m->setDevName(QStringLiteral("Stage %1").arg(id));
    canvas->AddDevModule(m);
    return m;
  };
  CDeveModule *a = add(1, QRect(50, 50, 117, 230));
  CDeveModule *b = add(2, QRect(350, 50, 117, 230));
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  // One line takes two rounds: the first starts it at port 0 of Stage 1, the second ends it at
  // port 1 of Stage 2. The port position is mapped from the host to the canvas, because mouseMove
  // takes coordinates of the widget it is given. Pending events are handled before the next round.
  for (auto [m, tag] : {std::pair{a, 0}, std::pair{b, 1}}) {
    QTest::mouseMove(canvas, canvas->mapFrom(&host, m->getModevDevPort(tag)));
    XLed *led = m->ledWithTag(tag);
    QTest::mouseClick(led, Qt::LeftButton, {}, led->rect().center());
    QApplication::processEvents();
  }
  // Fatal on failure, as the checks below take the first line and child 0.
  ASSERT_EQ(canvas->lines.size(), 1);

  EXPECT_EQ(name(a), "Tolvex Series, Stage 1, DeviceID 1001");
  EXPECT_EQ(iface(a->ledWithTag(0))->role(), QAccessible::Indicator);
  QAccessibleInterface *c = iface(canvas);
  EXPECT_EQ(c->role(), QAccessible::Canvas);
  EXPECT_EQ(c->text(QAccessible::Name), "Topology drawing");
  // The canvas has the line as its one child. The two modules are not counted, since they are
  // children of the host.
  ASSERT_EQ(c->childCount(), 1);
  QAccessibleInterface *line = c->child(0);
  // Names both ends in the order drawn, each with module, port and side. Both modules read
  // DeviceID 1001, so it is the stage name that tells them apart.
  EXPECT_EQ(line->text(QAccessible::Name),
            "Line from Tolvex Series, Stage 1, DeviceID 1001: Port In(VX-Link/LAN), left to "
            "Tolvex Series, Stage 2, DeviceID 1001: Port Out(VX-Link), left");
  EXPECT_EQ(line->parent(), c);
  EXPECT_EQ(c->indexOfChild(line), 0);

  canvas->setFocus();
  // Focus can arrive late from the window system, so the keys wait for it for up to 2 seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return canvas->hasFocus(); }, 2000));
  // With nothing picked yet, Down picks the one line there is. Delete then works on that pick, so
  // the order of the two keys matters.
  QTest::keyClick(canvas, Qt::Key_Down);
  EXPECT_EQ(canvas->keyboardLine(), canvas->lines.first().LineID);
  EXPECT_TRUE(line->state().selected);
  QTest::keyClick(canvas, Qt::Key_Delete);
  EXPECT_TRUE(canvas->lines.isEmpty());
  // Deleting has to free the port as well as drop the line, or the port would still count as
  // joined.
  EXPECT_FALSE(a->isPortHasJoined(0)) << "the port takes a new line again";
  EXPECT_EQ(c->childCount(), 0);
}

// --- image panel ---------------------------------------------------------------------------

TEST(CommonAccessible, ImagePanelIsAPictureThatSaysWhichItShows)
{
  TPNGPanel panel;
  QAccessibleInterface *a = iface(&panel);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::Graphic);
  EXPECT_EQ(a->text(QAccessible::Name), "Image panel");
  // A new panel starts unselected. Selecting it has to change the state and the description
  // together, as the text names the picture on show.
  EXPECT_FALSE(a->state().selected);
  EXPECT_EQ(a->text(QAccessible::Description), "Not selected: shows the foreground picture");
  panel.setIsSelected(true);
  EXPECT_TRUE(a->state().selected);
  EXPECT_EQ(a->text(QAccessible::Description), "Selected: shows the background picture");
  // A name set by the program takes the place of the default "Image panel".
  panel.setAccessibleName("Preset tile");
  EXPECT_EQ(a->text(QAccessible::Name), "Preset tile");
}

// --- FBC Q factor --------------------------------------------------------------------------

// Each action assistive technology offers on a Q factor item does what a click does: the
// property follows and OnRadioClick is raised once, also for the item already chosen.
TEST(MixingAccessible, QFactorActionsClickTheItem)
{
  CFilterBCPanel panel;
  panel.Loaded();
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  QSignalSpy clicks(&panel, &CFilterBCPanel::OnRadioClick);
  // The button's id is also the value of the property: id 1 is QFactor40, and filterQfacter()
  // gives 1 once it is chosen.
  QAbstractButton *q40 = panel.qFactorItems()->button(1);
  QAccessibleInterface *a = iface(q40);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::RadioButton);
  EXPECT_EQ(a->text(QAccessible::Name), "QFactor40");
  EXPECT_FALSE(a->state().checked);
  QAccessibleActionInterface *actions = a->actionInterface();
  ASSERT_NE(actions, nullptr);
  for (const QString &action :
       {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()})
    EXPECT_TRUE(actions->actionNames().contains(action)) << qPrintable(action);

  actions->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(int(panel.filterQfacter()), 1);
  EXPECT_TRUE(a->state().checked);
  // Exactly one signal. Two would mean that the action reported both the click and the change of
  // the checked item.
  EXPECT_EQ(clicks.count(), 1);

  iface(panel.qFactorItems()->button(0))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(int(panel.filterQfacter()), 0);
  EXPECT_EQ(clicks.count(), 2);
  // Chosen again: a click reports it again, and so does the action.
  iface(panel.qFactorItems()->button(0))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  // The value stays 0, yet the count goes from 2 to 3: the signal reports the click and not a
  // change of value.
  EXPECT_EQ(clicks.count(), 3);
}
