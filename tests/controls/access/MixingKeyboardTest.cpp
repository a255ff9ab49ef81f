// The mixing controls driven by keyboard alone, with the signals a host listens to.
#include "controls/common/XShapeLed.h"
#include "controls/mixing/ButtonGridFocus.h"
#include "controls/mixing/CMatrixControl.h"
#include "controls/mixing/ColorButton.h"
#include "controls/mixing/DuckerSelectControl.h"
#include "controls/mixing/FilterBCPanelControl.h"
#include "controls/mixing/SwitcherButton.h"
#include "support/NamedRows.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

using namedrows::PrintTo;

// A control between two line edits, so that Tab has somewhere to come from and go to.
template <typename Control> class Framed : public ::testing::Test
{
protected:
  // The layout passes the three widgets to host, which deletes them with the fixture. The order of
  // the addWidget calls also sets the Tab order: before, control, after.
  void SetUp() override
  {
    auto *col = new QVBoxLayout(&host);
    col->addWidget(before);
    col->addWidget(control);
    col->addWidget(after);
    host.show();
    // A fatal failure in SetUp keeps the test body from running, so no key is sent to a window
    // that never appeared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    host.activateWindow();
    before->setFocus();
    // Activation is asynchronous and hasFocus() stays false until the window is active, hence the
    // wait of up to two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return before->hasFocus(); }, 2000));
  }
  // Sends the key to whichever widget holds the focus at the moment of the call, so a run of calls
  // follows the focus as a user's keys would. Some widget must hold it.
  void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
  {
    QTest::keyClick(QApplication::focusWidget(), k, m);
  }
  QWidget *focus() const { return QApplication::focusWidget(); }

  QWidget host;
  QLineEdit *before = new QLineEdit;
  Control *control = new Control;
  QLineEdit *after = new QLineEdit;
};

using MatrixKeys = Framed<CMatrix>;
using DuckerKeys = Framed<CDuckerControl>;
using FilterKeys = Framed<CFilterBCPanel>;

} // namespace

// fbcButton() counts bus * 18 + input, so 3 * 18 + 0 = 54 is input 0 of bus 3. Backtab from after
// must come back to that same button.
TEST_F(MatrixKeys, TabEntersAtTheTopLeftCrosspointAndLeavesInOneStep)
{
  key(Qt::Key_Tab);
  EXPECT_EQ(focus(), control->fbcButton(3 * 18 + 0)) << "bus 3 is the leftmost column";
  key(Qt::Key_Tab);
  EXPECT_EQ(focus(), after);
  key(Qt::Key_Backtab);
  EXPECT_EQ(focus(), control->fbcButton(3 * 18 + 0));
}

// Walks from FBC column 0 over the four FBC columns to output 0, then two rows down and one column
// right. outputButton() counts output * 23 + input, so the walk ends at 1 * 23 + 2 = 25.
TEST_F(MatrixKeys, ArrowsWalkTheGridAndSpaceOrEnterToggle)
{
  QSignalSpy outputs(control, &CMatrix::crosspointToggled);
  QSignalSpy fbc(control, &CMatrix::fbcCrosspointToggled);
  QSignalSpy change(control, &CMatrix::OnChange);
  key(Qt::Key_Tab);
  key(Qt::Key_Space); // bus 3, input 0
  EXPECT_TRUE(control->getStatusOfFBC(0, 3));
  for (int i = 0; i < 4; ++i)
    key(Qt::Key_Right);
  EXPECT_EQ(focus(), control->outputButton(0 * 23 + 0));
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  key(Qt::Key_Right);
  EXPECT_EQ(focus(), control->outputButton(1 * 23 + 2));
  key(Qt::Key_Return);
  EXPECT_TRUE(control->getStatusOfOutputMixer(1, 2));
  // The keypad's Enter is a key code of its own, apart from Return. Here it switches the same
  // crosspoint off again.
  key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_FALSE(control->getStatusOfOutputMixer(1, 2));

  ASSERT_EQ(fbc.count(), 1);
  EXPECT_EQ(fbc.at(0), (QList<QVariant>{0, 3, true}));
  ASSERT_EQ(outputs.count(), 2);
  // The signal gives input before output, {2, 1}, while getStatusOfOutputMixer(1, 2) takes the
  // output first.
  EXPECT_EQ(outputs.at(0), (QList<QVariant>{2, 1, true}));
  EXPECT_EQ(outputs.at(1), (QList<QVariant>{2, 1, false}));
  // OnChange comes once per toggle of either kind: one FBC press and two output presses.
  EXPECT_EQ(change.count(), 3);
}

// The typed signals stand for presses by the user. The setters must not raise them, or a host that
// answers a signal by calling a setter would hear itself.
TEST_F(MatrixKeys, HostSettingsRaiseNoTypedSignal)
{
  QSignalSpy outputs(control, &CMatrix::crosspointToggled);
  QSignalSpy fbc(control, &CMatrix::fbcCrosspointToggled);
  control->setOutputMixer_ConnectStatus(true, 4, 5);
  control->setFBC_ConnectStatus(true, 1, 2);
  EXPECT_EQ(outputs.count(), 0);
  EXPECT_EQ(fbc.count(), 0);
}

TEST_F(MatrixKeys, ArrowsPassOverLockedAndHiddenButtons)
{
  // In grid coordinates the four FBC columns come first, so output n is column 4 + n; row 10,
  // column 13 is output 9, button 9 * 23 + 10 = 217.
  control->setIsCloseNet(true);
  ButtonGridFocus *grid = control->keyboardGrid();
  // Source row 10 (Net 01): output columns 10-17 are locked; Right from output 9 stays put.
  grid->at(10, 4 + 9)->setFocus();
  key(Qt::Key_Right);
  EXPECT_EQ(focus(), control->outputButton(9 * 23 + 10));
  // Row 18 (FBC1) has no FBC buttons and locks nothing: Down from row 17 lands there.
  grid->at(17, 4 + 5)->setFocus();
  key(Qt::Key_Down);
  EXPECT_EQ(focus(), control->outputButton(5 * 23 + 18));

  control->setIsKPX40(true); // the FBC columns and the TWD rows hide
  // Focus goes back outside the matrix so that the next Tab enters it afresh and shows where the
  // Tab stop now is.
  before->setFocus();
  key(Qt::Key_Tab);
  EXPECT_EQ(focus(), control->outputButton(0)) << "the Tab stop moved off the hidden FBC";
  key(Qt::Key_Down);
  // With the Down before the loop this makes eight steps: seven reach row 7, and the eighth skips
  // rows 8 and 9 to land on row 10.
  for (int i = 0; i < 7; ++i)
    key(Qt::Key_Down);
  EXPECT_EQ(focus(), control->outputButton(10)) << "rows 8 and 9 (TWD) are passed over";
}

TEST_F(MatrixKeys, FocusFrameLeavesTheUnfocusedButtonUnchanged)
{
  CColorButton *b = control->fbcButton(3 * 18);
  // Taken while the line edit still has the focus, so this is the unfocused look that the later
  // pictures are held against.
  const QImage plain = b->grab().toImage();
  key(Qt::Key_Tab);
  ASSERT_TRUE(b->hasFocus());
  const QImage framed = b->grab().toImage();
  EXPECT_NE(framed, plain) << "the focus shows";
  EXPECT_EQ(framed.pixel(b->width() / 2, b->height() / 2),
            plain.pixel(b->width() / 2, b->height() / 2));
  EXPECT_EQ(framed.pixel(0, 0), plain.pixel(0, 0)) << "the bevel stays";
  key(Qt::Key_Tab);
  EXPECT_EQ(b->grab().toImage(), plain);
}

// End and Home stay within the current row. The second row is not in tag order from left to right:
// its first button is tag 16, and tag 10 lies further right, under tag 8.
TEST_F(DuckerKeys, EachSectionIsOneTabStopWalkedByArrows)
{
  key(Qt::Key_Tab);
  EXPECT_EQ(focus(), control->button(0, 0));
  key(Qt::Key_End);
  EXPECT_EQ(focus(), control->button(0, 8));
  key(Qt::Key_Down);
  EXPECT_EQ(focus(), control->button(0, 10)) << "channel 10 sits under Local 9";
  key(Qt::Key_Home);
  EXPECT_EQ(focus(), control->button(0, 16));
  key(Qt::Key_Tab);
  EXPECT_EQ(focus(), control->button(1, 0));
  key(Qt::Key_Tab);
  EXPECT_EQ(focus(), after);
}

// One run of presses and the exact signals it must raise, in order. Each inner list of toggled
// holds section, tag and new state.
struct ChannelCase
{
  const char *name;
  bool masterDisabled;
  // Presses: section and tag each.
  std::vector<std::pair<int, int>> presses;
  QList<QList<QVariant>> toggled;
};

class DuckerChannels : public Framed<CDuckerControl>,
                       public ::testing::WithParamInterface<ChannelCase>
{
};

TEST_P(DuckerChannels, PressesReportEachChannelThatChanged)
{
  const ChannelCase &c = GetParam();
  // Set before the spies exist, so that only what the presses raise is counted.
  control->setIsMasterDisabled(c.masterDisabled);
  QSignalSpy spy(control, &CDuckerControl::channelToggled);
  QSignalSpy change(control, &CDuckerControl::OnChange);
  for (auto [section, tag] : c.presses) {
    control->button(section, tag)->setFocus();
    key(Qt::Key_Space);
  }
  // OnChange counts presses, not channels: BgmThenSourceClearsBgm has two presses but three
  // channelToggled signals. The cast avoids comparing signed with unsigned.
  EXPECT_EQ(change.count(), qsizetype(c.presses.size()));
  // Fatal on a mismatch, because the loop below indexes both lists by the same i.
  ASSERT_EQ(spy.count(), c.toggled.size());
  for (qsizetype i = 0; i < spy.count(); ++i)
    EXPECT_EQ(spy.at(i), c.toggled.at(i)) << "signal " << i;
}

// In BgmThenSourceClearsBgm the second press turns source 5 on and then BGM 5 off, and the signals
// must come in that order. The last case presses source 4 only after BGM 4 is off again.
INSTANTIATE_TEST_SUITE_P(
    Cases, DuckerChannels,
    ::testing::Values(
        ChannelCase{"SourceOnThenOff", false, {{0, 2}, {0, 2}}, {{0, 2, true}, {0, 2, false}}},
        ChannelCase{"BgmThenSourceClearsBgm",
                    false,
                    {{1, 5}, {0, 5}},
                    {{1, 5, true}, {0, 5, true}, {1, 5, false}}},
        ChannelCase{"NetworkChannel", false, {{1, 16}}, {{1, 16, true}}},
        ChannelCase{"BgmLocksSourceWhenMasterDisabled",
                    true,
                    {{1, 4}, {1, 4}, {0, 4}},
                    {{1, 4, true}, {1, 4, false}, {0, 4, true}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FilterKeys, BypassAndClearWorkByKeyboard)
{
  QSignalSpy bypass(control, &CFilterBCPanel::OnBypassClick);
  QSignalSpy clear(control, &CFilterBCPanel::OnClearClick);
  // Puts a filter status in place before the keys, ahead of the bypass and clear steps.
  control->setFilterStatus(3);
  key(Qt::Key_Tab);
  EXPECT_EQ(focus(), control->bypassButton());
  key(Qt::Key_Space);
  EXPECT_TRUE(control->bypassButton()->isSelected());
  key(Qt::Key_Tab);
  EXPECT_EQ(focus(), control->clearButton());
  key(Qt::Key_Return);
  // Clear also takes the bypass off, yet without a bypass click of its own: the count below stays
  // at 1.
  EXPECT_FALSE(control->bypassButton()->isSelected());
  EXPECT_EQ(bypass.count(), 1);
  EXPECT_EQ(clear.count(), 1);
}

// Five calls give three signals. The first setActive(true) stores status 2, the repeat changes
// nothing, and a new active colour leaves the status alone; then 7 and 0 are reported as set.
TEST(LedSignal, ReportsEachChangeOfTheStoredStatus)
{
  XLed led;
  QSignalSpy spy(&led, &XLed::ledStatusChanged);
  led.setActive(true);
  led.setActive(true);
  led.setActiveColor(tcolor::clRed);
  led.setLedStatus(7);
  led.setLedStatus(0);
  ASSERT_EQ(spy.count(), 3);
  EXPECT_EQ(spy.at(0).at(0).toInt(), 2);
  EXPECT_EQ(spy.at(1).at(0).toInt(), 7);
  EXPECT_EQ(spy.at(2).at(0).toInt(), 0);
}
