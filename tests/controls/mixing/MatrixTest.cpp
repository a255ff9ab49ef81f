/*
 * Checks a crosspoint matrix with two blocks of buttons: FBC buses against input rows, and output
 * columns against input and source rows. A press toggles a button by its present colour, stores
 * the status, records which bus was touched and emits one signal. Host functions write the same
 * statuses without a press, and the net lock freezes the colours while the statuses go on
 * changing. The geometry and line tests rely on exact pixel positions, in the normal layout and in
 * the compact one that hides some rows and columns. Helper functions turn a pair of coordinates
 * into the flat button index used throughout.
 */
#include "controls/mixing/CMatrixControl.h"
#include "controls/mixing/ColorButton.h"
#include "controls/mixing/MarkLabel.h"
#include "support/NamedRows.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

using namedrows::PrintTo;

// The default off colour. It also decides presses, since a button in any other colour counts as
// on.
constexpr TColor kGrey = tcolor::fromRgb(128, 128, 128);
constexpr TColor kGreen = tcolor::fromRgb(0, 128, 0);

// Each bus takes 18 consecutive indices, so bus 3, row 17 is 3 * 18 + 17 = 71, the last one. The
// matrix's own FBC functions take the row first and the bus second, the reverse of this order.
int fbcIndex(int bus, int row)
{
  return bus * 18 + row;
}
// Each column takes 23 consecutive indices: column 17, source 22 is 17 * 23 + 22 = 413, the last
// one.
int outIndex(int column, int source)
{
  return column * 23 + source;
}

class MatrixTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    matrix.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&matrix));
  }
  // Renders the matrix anew on each call, so a colour or mode change just made is already in the
  // picture.
  QColor pixel(int x, int y) { return matrix.grab().toImage().pixelColor(x, y); }
  // clBtnFace is a system colour, so it is resolved with the matrix's own palette to match what is
  // painted.
  QColor panelColour() { return tcolor::toQColor(tcolor::clBtnFace, matrix.palette()); }

  CMatrix matrix;
};

// --- geometry ---------------------------------------------------------------------------

struct PlaceCase
{
  const char *name;
  bool compact;
  bool fbc; // else output mixer
  int a, b; // bus,row or column,source
  QPoint topLeft;
};

class MatrixPlacement : public MatrixTest, public ::testing::WithParamInterface<PlaceCase>
{
};

// Buttons step by 27 across and 17 down: bus 0 is at 128 + 3 * 27 = 209 and row 7 at 90 + 7 * 17 =
// 209. Each new row group drops by gap - 1 = 4 more, so row 10 is at 90 + 170 + 8 = 268. Column
// groups are 19 further apart: column 8 is at 524 + 27 + 19 = 570. Compact mode moves column 0 to
// 131 but keeps the room of the hidden columns, which puts column 10 at 131 + 270 + 38 = 439.
TEST_P(MatrixPlacement, ButtonSitsAtItsPlace)
{
  const PlaceCase &c = GetParam();
  matrix.setIsKPX40(c.compact);
  CColorButton *b =
      c.fbc ? matrix.fbcButton(fbcIndex(c.a, c.b)) : matrix.outputButton(outIndex(c.a, c.b));
  EXPECT_EQ(b->geometry(), QRect(c.topLeft, QSize(26, 16)));
  // The tag is the flat index and stays the same in compact mode, where just the position changes.
  EXPECT_EQ(b->tag(), c.fbc ? fbcIndex(c.a, c.b) : outIndex(c.a, c.b));
}

// Default size 1024 x 508 gives L 128, T 90, gap 5.
INSTANTIATE_TEST_SUITE_P(
    Default, MatrixPlacement,
    ::testing::Values(PlaceCase{"Bus3Leftmost", false, true, 3, 0, {128, 90}},
                      PlaceCase{"Bus0Rightmost", false, true, 0, 0, {209, 90}},
                      PlaceCase{"LastLocalRow", false, true, 1, 7, {182, 209}},
                      PlaceCase{"TwdRowDropsByGapMinusOne", false, true, 2, 8, {155, 230}},
                      PlaceCase{"NetRowDropsAgain", false, true, 0, 10, {209, 268}},
                      PlaceCase{"LastInputRow", false, true, 0, 17, {209, 387}},
                      PlaceCase{"OutputColumn0", false, false, 0, 0, {335, 90}},
                      PlaceCase{"OutputColumn7", false, false, 7, 0, {524, 90}},
                      PlaceCase{"TwdColumn8", false, false, 8, 0, {570, 90}},
                      PlaceCase{"TwdColumn9", false, false, 9, 0, {597, 90}},
                      PlaceCase{"NetColumn10", false, false, 10, 0, {643, 90}},
                      PlaceCase{"NetColumn17", false, false, 17, 17, {832, 387}},
                      PlaceCase{"Fbc1SourceRow", false, false, 0, 18, {335, 408}},
                      PlaceCase{"WhiteNoiseRow", false, false, 17, 22, {832, 476}},
                      PlaceCase{"CompactColumn0", true, false, 0, 0, {131, 90}},
                      PlaceCase{"CompactColumn10", true, false, 10, 10, {439, 268}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MatrixTest, StartsFromItsDefaultSize)
{
  EXPECT_EQ(matrix.size(), QSize(1024, 508));
  EXPECT_EQ(matrix.leftIndentation(), 128);
  EXPECT_EQ(matrix.topIndentation(), 90);
  // ASSERT ends the test at the first wrong button instead of reporting hundreds of them.
  for (int i = 0; i < CMatrix::kFbcButtons; ++i)
    ASSERT_EQ(matrix.fbcButton(i)->color(), kGrey) << i;
  for (int i = 0; i < CMatrix::kOutputButtons; ++i)
    ASSERT_EQ(matrix.outputButton(i)->color(), kGrey) << i;
}

TEST_F(MatrixTest, LabelsCarryTheirTextsAndPlaces)
{
  EXPECT_EQ(matrix.rowLabel(0)->text(), " Local  01");
  EXPECT_EQ(matrix.rowLabel(7)->text(), " Local  08");
  EXPECT_EQ(matrix.rowLabel(8)->text(), " TWD 9 ");
  EXPECT_EQ(matrix.rowLabel(9)->text(), " TWD 10 ");
  EXPECT_EQ(matrix.rowLabel(10)->text(), " Net  01");
  EXPECT_EQ(matrix.headLabel(17)->text(), " Net  08");
  EXPECT_EQ(matrix.sourceLabel(0)->text(), "FBC1");
  EXPECT_EQ(matrix.sourceLabel(3)->text(), "FBC4");
  EXPECT_EQ(matrix.sourceLabel(4)->text(), "WhiteNoise");

  EXPECT_EQ(matrix.rowLabel(10)->geometry(), QRect(10, 268, 100, 16));
  // y 476 is the top of source row 22, so the label lines up with its buttons.
  EXPECT_EQ(matrix.sourceLabel(4)->geometry(), QRect(245, 476, 80, 16));
  EXPECT_EQ(matrix.headLabel(0)->angle(), 270);
  // The output names hang at y 1 as made and at y 2 after any layout.
  EXPECT_EQ(matrix.headLabel(0)->geometry(), QRect(341, 1, 18, 70));
  // Update() runs a layout, and this one-pixel move of the heading is how a later test tells
  // whether a layout took place.
  matrix.Update();
  EXPECT_EQ(matrix.headLabel(0)->geometry(), QRect(341, 2, 18, 70));
}

// Hidden are the FBC block, columns and rows 8 and 9, and the source rows from 18 on. A crosspoint
// disappears if either its column or its row is hidden, so net column 10 with net row 17 stays.
TEST_F(MatrixTest, CompactModeHidesFbcTwdAndSourceRowsAndBack)
{
  matrix.setIsKPX40(true);
  EXPECT_FALSE(matrix.fbcButton(0)->isVisible());
  EXPECT_FALSE(matrix.outputButton(outIndex(8, 0))->isVisible());
  EXPECT_FALSE(matrix.outputButton(outIndex(0, 9))->isVisible());
  EXPECT_FALSE(matrix.outputButton(outIndex(0, 18))->isVisible());
  EXPECT_FALSE(matrix.rowLabel(8)->isVisible());
  EXPECT_FALSE(matrix.headLabel(9)->isVisible());
  EXPECT_FALSE(matrix.sourceLabel(4)->isVisible());
  EXPECT_TRUE(matrix.outputButton(outIndex(10, 17))->isVisible());
  EXPECT_TRUE(matrix.rowLabel(10)->isVisible());

  matrix.setIsKPX40(false);
  EXPECT_TRUE(matrix.fbcButton(0)->isVisible());
  EXPECT_TRUE(matrix.outputButton(outIndex(9, 22))->isVisible());
  EXPECT_TRUE(matrix.sourceLabel(4)->isVisible());
  // Column 0 has to return from 131 to its normal place; making the buttons visible again is not
  // enough.
  EXPECT_EQ(matrix.outputButton(0)->x(), 335);
}

// --- drawing ----------------------------------------------------------------------------

TEST_F(MatrixTest, DrawsTheConnectingLines)
{
  const QColor black(0, 0, 0);
  // Lines run through the button centres: 335 + 13 = 348 across and, for row 0, 90 + 8 = 98 down.
  EXPECT_EQ(pixel(348, 80), black);          // output column 0, above row 0
  EXPECT_EQ(pixel(300, 98), black);          // input row 0, between the FBC and output columns
  // 406 lies in the gap between row 17, which ends at 402, and the source row that starts at 408.
  EXPECT_EQ(pixel(222, 406), black);         // bus 0 running down to its source row
  EXPECT_EQ(pixel(236, 416), black);         // bus 0's source row, right of the bus column
  EXPECT_EQ(pixel(330, 484), black);         // white noise, between its label and column 0
  // The label begins at x 245, so at 240 the line must not have started yet.
  EXPECT_EQ(pixel(240, 484), panelColour()); // ...starting at the label
  // Row 3's line is at 90 + 3 * 17 + 8 = 149, so this point just below it shows that the line is
  // one pixel thick.
  EXPECT_EQ(pixel(300, 150), panelColour());
  EXPECT_EQ(pixel(348, 95), QColor(128, 128, 128)); // a button covers its line

  matrix.setLineColor(tcolor::clRed);
  EXPECT_EQ(pixel(300, 98), QColor(255, 0, 0));
}

TEST_F(MatrixTest, CompactModeLeavesNoTwdLinesAndKeepsColumnLinesWhole)
{
  matrix.setIsKPX40(true);
  // Column 0 now at x 131: its line crosses the hidden TWD rows unbroken.
  EXPECT_EQ(pixel(144, 238), QColor(0, 0, 0));
  // 238 and 255 are the centres of hidden rows 8 and 9, where no button covers the column line.
  EXPECT_EQ(pixel(144, 255), QColor(0, 0, 0));
  // x 400 falls inside the hidden column 9, which would cover 393 to 418, so the row line is
  // visible there.
  EXPECT_EQ(pixel(400, 217), QColor(0, 0, 0)); // row 7 reaches the Net outputs
  EXPECT_EQ(pixel(400, 238), panelColour());   // row 8 (TWD) is not drawn
  EXPECT_EQ(pixel(400, 80), panelColour());    // no stub above the hidden TWD columns
  EXPECT_EQ(pixel(144, 420), panelColour());   // columns stop at row 17
}

// --- presses ----------------------------------------------------------------------------

struct PressCase
{
  const char *name;
  bool fbc;
  int index;
  // The bus number activeindex() must give after the press. Output columns 0 to 8 report
  // themselves, column 9 reports 10, columns from 10 on report column + 6, and an FBC bus reports
  // 12 + bus.
  int activeIndex;
};

class MatrixPress : public MatrixTest, public ::testing::WithParamInterface<PressCase>
{
};

TEST_P(MatrixPress, TogglesByColourAndReportsTheBus)
{
  const PressCase &c = GetParam();
  QSignalSpy spy(&matrix, &CMatrix::OnChange);
  CColorButton *b = c.fbc ? matrix.fbcButton(c.index) : matrix.outputButton(c.index);
  // Splits the flat index back into its pair. For index 41 in the FBC block, 41 / 18 = 2 is the
  // bus and 41 % 18 = 5 the row.
  auto status = [&] {
    return c.fbc ? matrix.getStatusOfFBC(c.index % 18, c.index / 18)
                 : matrix.getStatusOfOutputMixer(c.index / 23, c.index % 23);
  };

  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).value<QObject *>(), &matrix);
  EXPECT_EQ(matrix.activeindex(), c.activeIndex);
  // Each block remembers its own last pressed tag, so the one to read depends on the case.
  EXPECT_EQ(c.fbc ? matrix.lastFbcTag() : matrix.lastOutputTag(), c.index);
  EXPECT_TRUE(status());
  EXPECT_EQ(b->color(), kGreen);
  const QPoint centre = b->geometry().center();
  // Samples the painted button as well, since color() alone would not show a missing repaint.
  EXPECT_EQ(pixel(centre.x(), centre.y()), QColor(0, 128, 0));

  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_EQ(spy.count(), 2);
  EXPECT_FALSE(status());
  EXPECT_EQ(b->color(), kGrey);
}

INSTANTIATE_TEST_SUITE_P(Buses, MatrixPress,
                         ::testing::Values(PressCase{"Output0", false, outIndex(0, 3), 0},
                                           PressCase{"Output8", false, outIndex(8, 0), 8},
                                           PressCase{"Output9", false, outIndex(9, 22), 10},
                                           PressCase{"Output10", false, outIndex(10, 5), 16},
                                           PressCase{"Output17", false, outIndex(17, 18), 23},
                                           PressCase{"FbcBus0", true, fbcIndex(0, 17), 12},
                                           PressCase{"FbcBus2", true, fbcIndex(2, 5), 14},
                                           PressCase{"FbcBus3", true, fbcIndex(3, 0), 15}),
                         [](const auto &info) { return std::string(info.param.name); });

// The status was never set here; the yellow alone makes the press count as switching off. A host
// that recolours buttons therefore changes what the next press does.
TEST_F(MatrixTest, ButtonRecolouredByTheHostCountsAsOn)
{
  CColorButton *b = matrix.outputButton(outIndex(2, 2));
  b->setColor(tcolor::clYellow);
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_EQ(b->color(), kGrey);
  EXPECT_FALSE(matrix.getStatusOfOutputMixer(2, 2));
}

TEST_F(MatrixTest, ConnectFunctionsSetStatusAndColourAndIgnoreOutOfRange)
{
  matrix.setFBC_ConnectStatus(true, 17, 3);
  matrix.setOutputMixer_ConnectStatus(true, 17, 22);
  EXPECT_TRUE(matrix.getStatusOfFBC(17, 3));
  EXPECT_EQ(matrix.fbcButton(fbcIndex(3, 17))->color(), kGreen);
  EXPECT_TRUE(matrix.getStatusOfOutputMixer(17, 22));
  EXPECT_EQ(matrix.outputButton(outIndex(17, 22))->color(), kGreen);

  // Starts after the two valid calls, so it watches just the ones that must be ignored.
  QSignalSpy spy(&matrix, &CMatrix::OnChange);
  // Row 0 of a fifth bus would be index 4 * 18 = 72, one past the end.
  matrix.setFBC_ConnectStatus(true, 0, 4);
  // Without a range check, row 18 of bus 0 would land on index 18, which is row 0 of bus 1.
  matrix.setFBC_ConnectStatus(true, 18, 0);
  matrix.setFBC_ConnectStatus(true, -1, 0);
  // Here too a wrong index would look valid: source 23 of column 0 is index 23, the first button
  // of column 1.
  matrix.setOutputMixer_ConnectStatus(true, 0, 23);
  matrix.setOutputMixer_ConnectStatus(true, 18, 0);
  matrix.setOutputMixer_ConnectStatus(true, 0, -1);
  EXPECT_EQ(spy.count(), 0);
  // Counting over the whole matrix catches a status written to a wrong but existing place; just
  // the two valid calls may have left a mark.
  int on = 0;
  for (int bus = 0; bus < 4; ++bus)
    for (int row = 0; row < 18; ++row)
      on += matrix.getStatusOfFBC(row, bus);
  for (int c = 0; c < 18; ++c)
    for (int s = 0; s < 23; ++s)
      on += matrix.getStatusOfOutputMixer(c, s);
  EXPECT_EQ(on, 2);
  EXPECT_FALSE(matrix.getStatusOfFBC(0, 4));
  EXPECT_FALSE(matrix.getStatusOfOutputMixer(0, 23));
}

TEST_F(MatrixTest, NetToNetLockFreezesTheNetCrosspoints)
{
  // Switched on before the lock, so the test can follow a kept status through locking and
  // unlocking.
  matrix.setOutputMixer_ConnectStatus(true, 12, 12);
  matrix.setIsCloseNet(true);
  int locked = 0;
  for (int c = 0; c < 18; ++c)
    for (int s = 0; s < 23; ++s) {
      CColorButton *b = matrix.outputButton(outIndex(c, s));
      // Locked are the crosspoints of a net column with a net row, 8 * 8 = 64 of them. The source
      // rows from 18 on stay usable in the net columns.
      const bool net = c >= 10 && s >= 10 && s < 18;
      ASSERT_EQ(b->isEnabled(), !net) << c << "," << s;
      if (net) {
        ++locked;
        ASSERT_EQ(b->color(), tcolor::clBtnFace);
      }
    }
  EXPECT_EQ(locked, 64);

  QSignalSpy spy(&matrix, &CMatrix::OnChange);
  // The locked button is disabled, so the press neither reports nor changes the kept status.
  QTest::mouseClick(matrix.outputButton(outIndex(12, 12)), Qt::LeftButton);
  EXPECT_EQ(spy.count(), 0);
  EXPECT_TRUE(matrix.getStatusOfOutputMixer(12, 12));

  // Statuses still change, colours stay.
  matrix.setOutputMixer_ConnectStatus(true, 15, 10);
  // Even an explicit refresh must leave the locked buttons in the panel colour.
  matrix.refleshControl();
  EXPECT_TRUE(matrix.getStatusOfOutputMixer(15, 10));
  EXPECT_EQ(matrix.outputButton(outIndex(15, 10))->color(), tcolor::clBtnFace);
  EXPECT_EQ(matrix.outputButton(outIndex(12, 12))->color(), tcolor::clBtnFace);

  // Unlocked, each shows its kept status again.
  matrix.setIsCloseNet(false);
  EXPECT_EQ(matrix.outputButton(outIndex(12, 12))->color(), kGreen);
  EXPECT_EQ(matrix.outputButton(outIndex(15, 10))->color(), kGreen);
  EXPECT_EQ(matrix.outputButton(outIndex(11, 11))->color(), kGrey);
  // The colour is green again by now, so this press reads the button as on and switches it off.
  // While locked, its colour said nothing about its status.
  QTest::mouseClick(matrix.outputButton(outIndex(12, 12)), Qt::LeftButton);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_FALSE(matrix.getStatusOfOutputMixer(12, 12));
}

// --- properties -------------------------------------------------------------------------

TEST_F(MatrixTest, ActiveColourRecoloursWithoutLayoutOffColourWithLayout)
{
  // One button on and the rest off, so each colour setter can be seen to touch its own state and
  // leave the other alone.
  matrix.setOutputMixer_ConnectStatus(true, 0, 0);
  matrix.setActiveColor(tcolor::clBlue);
  EXPECT_EQ(matrix.outputButton(0)->color(), tcolor::clBlue);
  EXPECT_EQ(matrix.outputButton(1)->color(), kGrey);
  EXPECT_EQ(matrix.headLabel(0)->y(), 1); // no layout ran

  matrix.setUnactiveColor(tcolor::clWhite);
  EXPECT_EQ(matrix.outputButton(1)->color(), tcolor::clWhite);
  EXPECT_EQ(matrix.outputButton(0)->color(), tcolor::clBlue);
  EXPECT_EQ(matrix.headLabel(0)->y(), 2); // laid out again
  // The press rule follows the new off colour.
  QTest::mouseClick(matrix.outputButton(1), Qt::LeftButton);
  EXPECT_TRUE(matrix.getStatusOfOutputMixer(0, 1));
  // getStatusValue() judges by colour and gives the status a press would lead to: true for the
  // white button, which is off, and false for the blue one, which is on.
  EXPECT_TRUE(matrix.getStatusValue(matrix.outputButton(2)));
  EXPECT_FALSE(matrix.getStatusValue(matrix.outputButton(1)));
}

TEST_F(MatrixTest, LayoutPropertiesMoveTheParts)
{
  // A gap of 10 makes each group drop 9 instead of 4, and rows from 10 on get it twice: 90 + 18 +
  // 170 = 278.
  matrix.setVrGap(10);
  EXPECT_EQ(matrix.fbcButton(fbcIndex(0, 8))->y(), 90 + 9 + 136);
  EXPECT_EQ(matrix.fbcButton(fbcIndex(0, 10))->y(), 90 + 18 + 170);
  matrix.setLeftIndentation(100);
  EXPECT_EQ(matrix.fbcButton(fbcIndex(3, 0))->x(), 100);
  // The output block follows the left indentation: three bus steps of 27 make 81, and 126 more
  // lead to column 0, giving 307.
  EXPECT_EQ(matrix.outputButton(0)->x(), 100 + 81 + 126);
  matrix.setTopIndentation(120);
  EXPECT_EQ(matrix.outputButton(0)->y(), 120);
  // The headings end 20 short of the top indentation, so 120 gives 100, just as the default 90
  // gives 70.
  EXPECT_EQ(matrix.headLabel(0)->height(), 100);
  matrix.setLeftMarkIndentation(0);
  EXPECT_EQ(matrix.rowLabel(3)->x(), 0);

  // Reaches the row and source labels alike, while the headings keep their own background until it
  // is set separately.
  matrix.setMarkLabelBackColor(tcolor::clAqua);
  EXPECT_EQ(matrix.rowLabel(17)->backColor(), tcolor::clAqua);
  EXPECT_EQ(matrix.sourceLabel(4)->backColor(), tcolor::clAqua);
  EXPECT_EQ(matrix.headLabel(0)->backColor(), tcolor::clBlack);
  matrix.setHeadlabel_backColor(tcolor::clNavy);
  matrix.setHeadlabel_angle(90);
  EXPECT_EQ(matrix.headLabel(5)->backColor(), tcolor::clNavy);
  EXPECT_EQ(matrix.headLabel(5)->angle(), 90);
}

TEST_F(MatrixTest, PublishesEveryPropertyWithItsDefault)
{
  const std::vector<std::pair<const char *, QVariant>> expected{
      {"dp_activeColor", QVariant(tcolor::toQColor(kGreen))},
      {"dp_uactiveColor", QVariant(tcolor::toQColor(kGrey))},
      {"dp_lefIndentation", 128},
      {"dp_topIndentation", 90},
      {"dp_leftMarkIndentation", 10},
      {"dp_markLabelBackColor", QVariant(tcolor::toQColor(tcolor::fromRgb(187, 224, 227)))},
      {"dp_headlabelBackColor", QVariant(tcolor::toQColor(0))},
      {"dp_lineColor", QVariant(tcolor::toQColor(0))},
      {"dp_headlabelAngle", 270},
      {"dp_vrGap", 5},
      {"dp_isKPX40", false},
      {"dp_activeindex", 0},
      {"dp_isNetClose", false}};
  for (const auto &[name, value] : expected) {
    const QVariant v = matrix.property(name);
    // An unpublished name gives an invalid QVariant, so this stops with the name before the values
    // are compared.
    ASSERT_TRUE(v.isValid()) << name;
    EXPECT_EQ(v, value) << name;
  }
  // setProperty() returns true just for a declared property that takes the value. The moved column
  // then shows that the setter really ran its layout.
  EXPECT_TRUE(matrix.setProperty("dp_isKPX40", true));
  EXPECT_EQ(matrix.outputButton(0)->x(), 131);
}

} // namespace
