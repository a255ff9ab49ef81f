// The frequency plot control: data, scales, blocks and the mouse, checked on its pages.
#include "controls/plotting/FrequencyPlot.h"

#include <QImage>
#include <QMetaProperty>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

// A laid-out plot whose values equal plot page pixels: x = value, y = H - value.
struct PixelPlot
{
  CLFFt plot;
  int w = 0, h = 0;

  PixelPlot()
  {
    plot.resize(400, 300);
    plot.ResizePaintPage();
    w = plot.GetPlotWidth();
    h = plot.GetPlotHeight();
    plot.SetShowHorzGrid(false);
    plot.SetShowVertGrid(false);
    plot.SetShowHorzTicks(false);
    plot.SetShowVertTicks(false);
    plot.SetAxisStyle(plot::None);
    plot.SetXYMinMax(0, w, 0, h);
    // The label column is as wide as the labels of the range: one value per pixel once the
    // page keeps its size.
    for (int i = 0; i < 3 && (w != plot.GetPlotWidth() || h != plot.GetPlotHeight()); ++i) {
      w = plot.GetPlotWidth();
      h = plot.GetPlotHeight();
      plot.SetXYMinMax(0, w, 0, h);
    }
  }
  QColor at(int x, int y) const { return plot.page(PlotPage).Bitmap.pixelColor(x, y); }
};

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kBlack(0, 0, 0);

} // namespace

TEST(FrequencyPlot, PlotDataKeepsColourAndRejectsEmptyInput)
{
  CLFFt plot;
  const double y[5] = {1, 2, 3, 4, 5};
  EXPECT_FALSE(plot.FFTDraw(y, 5, 0.0, 8.0, 7, tcolor::clRed, plot::Lines));
  EXPECT_TRUE(plot.FFTDraw(y, 5, 0.0, 8.0, 7, tcolor::clBlue, plot::Lines));
  TColor colour = 0;
  ASSERT_TRUE(plot.GetPlotColor(colour, 7));
  EXPECT_EQ(colour, tcolor::clRed);
  int n = 0;
  ASSERT_TRUE(plot.GetPlotNumPoints(n, 7));
  std::vector<double> x(std::size_t(n), 0);
  ASSERT_TRUE(plot.GetPlotX(x.data(), 7));
  EXPECT_EQ(x, (std::vector<double>{0, 2, 4, 6, 8}));

  EXPECT_FALSE(plot.FFTDraw(y, 0, 1, tcolor::clRed, plot::Lines));
  EXPECT_FALSE(plot.FFTDraw(y, 1, 0.0, 8.0, 8, tcolor::clRed, plot::Lines));
  EXPECT_FALSE(plot.GetPlotNumPoints(n, 8));
  EXPECT_FALSE(plot.RemovePlot(99));
  EXPECT_TRUE(plot.RemovePlot(7));
  EXPECT_TRUE(plot.plots().empty());
}

TEST(FrequencyPlot, AssignPlotReversesTheListSoTheFirstPlotDrawsLast)
{
  CLFFt src;
  const double y[2] = {0, 1};
  for (int number : {1, 2, 3})
    src.FFTDraw(y, 2, number, tcolor::clRed, plot::Lines);
  CLFFt copy(src);
  ASSERT_EQ(copy.plots().size(), 3u);
  EXPECT_EQ(copy.plots().front().PlotNumber, 1);
  EXPECT_EQ(copy.plots().back().PlotNumber, 3);
  for (const auto &slotKind : copy.blocks().kind)
    EXPECT_EQ(slotKind, 2);
}

TEST(FrequencyPlot, CopyMapsValuesAsTheOriginalOnEitherScale)
{
  for (const plot::TAxisFormat format : {plot::Linear, plot::Log}) {
    SCOPED_TRACE(format == plot::Log ? "log" : "linear");
    CLFFt src;
    src.SetXAxisFormat(format);
    src.SetYAxisFormat(format);
    src.SetXYMinMax(10, 10000, 1, 100);
    src.ResizePaintPage();
    CLFFt copy(src);
    for (const double v : {20.0, 50.0, 900.0}) {
      EXPECT_DOUBLE_EQ(copy.ScreenX(v), src.ScreenX(v));
      EXPECT_DOUBLE_EQ(copy.ScreenY(v), src.ScreenY(v));
    }
    EXPECT_GT(copy.ScreenX(900), copy.ScreenX(20)) << "values spread over the page";
  }
}

TEST(FrequencyPlot, BoundsCorrections)
{
  CLFFt plot;
  plot.SetAutoRedraw(false);
  // Switching to log with -30 .. 30 takes a tenth of the upper bound.
  plot.SetYAxisFormat(plot::Log);
  EXPECT_EQ(plot.yMin(), 3);
  // A later lower bound <= 0 becomes a hundredth.
  plot.SetYMin(-1);
  EXPECT_DOUBLE_EQ(plot.yMin(), 0.3);
  // Equal bounds: log x10, linear +1.
  plot.SetYMax(0.3);
  EXPECT_DOUBLE_EQ(plot.yMax(), 3);
  plot.SetXMax(plot.xMin());
  EXPECT_EQ(plot.xMax(), 279);
  // Fallbacks that end with equal log bounds are separated again, the map stays finite.
  plot.SetXAxisFormat(plot::Log);
  plot.SetXYMinMax(10, -5, 1, 100);
  EXPECT_EQ(plot.xMax(), 100);
  EXPECT_TRUE(std::isfinite(plot.ScreenX(50)));
  // Auto-scale on an empty list.
  plot.SetYAxisFormat(plot::Linear);
  plot.SetYAutoScale(true);
  EXPECT_EQ(plot.yMax(), 1);
  EXPECT_EQ(plot.yMin(), -1);
}

TEST(FrequencyPlot, SetterLimits)
{
  CLFFt plot;
  plot.SetAutoRedraw(false);
  plot.SetPointSize(0);
  EXPECT_EQ(plot.pointSize(), 1);
  plot.SetPointSize(25);
  EXPECT_EQ(plot.pointSize(), 10);
  plot.SetHorzTickLength(5000);
  EXPECT_EQ(plot.horzTickLength(), 300);
  plot.SetVertTickLength(-4);
  EXPECT_EQ(plot.vertTickLength(), 0);
  plot.SetNumHorzGrid(-2);
  EXPECT_EQ(plot.numHorzGrid(), 0);
}

TEST(FrequencyPlot, LayoutWithoutVerticalTextsStartsLeftOfTheControl)
{
  CLFFt plot;
  plot.resize(300, 250);
  plot.SetShowYLabel(false);
  plot.SetShowYTitle(false);
  plot.grab();
  EXPECT_EQ(plot.page(PlotPage).ScreenRect.left(), -30);
  EXPECT_EQ(plot.page(PlotPage).ScreenRect.right() + 1, 290);
  EXPECT_EQ(plot.page(RightMarginPage).ScreenRect, QRect(290, 0, 10, 250));
}

TEST(FrequencyPlot, LinesPlotIsDrawnWithAThreePixelPen)
{
  PixelPlot p;
  const double x[2] = {20, 120}, y[2] = {100, 100};
  p.plot.FFTDraw(x, y, 2, 1, tcolor::clRed, plot::Lines);
  const int row = p.h - 100;
  EXPECT_EQ(p.at(70, row - 1), kRed);
  EXPECT_EQ(p.at(70, row + 1), kRed);
  EXPECT_EQ(p.at(70, row + 3), kBlack);
  EXPECT_EQ(p.at(150, row), kBlack);
}

TEST(FrequencyPlot, QSquaresStandBesideTheActiveBlock)
{
  for (const auto &[q, inner] : {std::pair{35, 14}, std::pair{0, 7}}) {
    PixelPlot p;
    p.plot.setQIndex(quint8(q), 0);
    p.plot.DrawBlock(p.h - 50, 100, tcolor::clRed, tcolor::clBlue, tcolor::clWhite, 0, 1, false);
    // Left square from 100 - inner - 10 to 100 - inner, right from 100 + inner.
    EXPECT_EQ(p.at(100 - inner - 10, 50), kBlue) << q;  // outline
    EXPECT_EQ(p.at(100 - inner - 5, 47), kRed) << q;    // inside
    EXPECT_EQ(p.at(100 - inner - 11, 50), kBlack) << q; // just outside
    EXPECT_EQ(p.at(100 + inner + 9, 50), kBlue) << q;
    EXPECT_EQ(p.at(100 + inner + 10, 50), kBlack) << q;
  }
}

TEST(FrequencyPlot, HiddenActiveBlockHasNoQSquares)
{
  PixelPlot p;
  p.plot.DrawBlock(p.h - 50, 100, tcolor::clRed, tcolor::clBlue, tcolor::clWhite, 0, 1, true);
  EXPECT_EQ(p.at(76, 50), kBlack);
  EXPECT_EQ(p.at(100, 50), kBlack);
}

TEST(FrequencyPlot, BlockLabelsByKindAndSlot)
{
  // The label region of one block of the given slot and kind, drawn alone at one place.
  const auto label = [](int slot, int kind) {
    PixelPlot p;
    p.plot.setBlockNum(15);
    p.plot.setIsDrawLRSmallBlock(false);
    p.plot.DrawBlock(100, 100, tcolor::clBlack, tcolor::clBlue, tcolor::clWhite, slot, kind, false);
    return p.plot.page(PlotPage).Bitmap.copy(94, p.h - 100 - 19, 22, 15);
  };
  EXPECT_EQ(label(0, 0), label(2, 0)); // HP
  EXPECT_EQ(label(1, 0), label(3, 0)); // LP
  EXPECT_NE(label(0, 0), label(1, 0));
  EXPECT_EQ(label(12, 1), label(2, 1)); // "3"
  EXPECT_EQ(label(11, 1), label(1, 1)); // "2"
  EXPECT_NE(label(12, 1), label(11, 1));
  EXPECT_NE(label(2, 1), label(2, 2)); // other kinds draw nothing
  EXPECT_EQ(label(2, 2), label(5, 7));
}

TEST(FrequencyPlot, BlockSettersAndSlotLimits)
{
  CLFFt plot;
  plot.setBlockNum(16);
  EXPECT_EQ(plot.blockNum(), 10);
  plot.setBlockNum(15);
  EXPECT_EQ(plot.blockNum(), 15);
  plot.setActiveBlockindex(15);
  EXPECT_EQ(plot.activeBlock(), 0);
  plot.setActiveBlockindex(14);
  EXPECT_EQ(plot.activeBlock(), 14);
  plot.setMon_OffsetX(0);
  EXPECT_EQ(plot.monOffsetX(), 35);

  plot.DrawBlock(1, 500, 0, 0, 0, 0, 1, false);
  EXPECT_NEAR(plot.getQBlock_leftX(0), 475.9999999, 1e-6);
  EXPECT_LT(plot.getQBlock_leftX(0), 476);
  EXPECT_NEAR(plot.getQBlock_RightX(0), 514.0000001, 1e-6);
  EXPECT_EQ(plot.GetBlockPos(0), QPoint(500, 1));

  const PlotBlockSlots before = plot.blocks();
  for (int bad : {-1, 15, 1000}) {
    plot.DrawBlock(1, 2, 0, 0, 0, bad, 0, true);
    plot.DrawUserGrid(1.0, 2.0, tcolor::clRed, bad, true);
    plot.SetFBlockType(0, bad);
    plot.setQIndex(9, bad);
    plot.drawTextA(8, 1, 1, tcolor::clRed, "x", bad);
    plot.DrawQBlock(bad);
    EXPECT_EQ(plot.GetBlockPos(bad), QPoint());
  }
  EXPECT_EQ(plot.blocks().X, before.X);
  EXPECT_EQ(plot.blocks().kind, before.kind);
}

TEST(FrequencyPlot, ZoomBoxSetsTheRangesFromItsEdges)
{
  CLFFt plot;
  plot.resize(300, 250);
  plot.grab();
  const QImage before = plot.screen();
  const double x0 = plot.PlotX(40), x1 = plot.PlotX(100);
  const double y0 = plot.PlotY(120), y1 = plot.PlotY(80);

  plot.MouseDown1(plot::mbLeft, plot::ssCtrl | plot::ssLeft, 100, 80);
  plot.MouseMove1(plot::ssCtrl | plot::ssLeft, 40, 120);
  ASSERT_TRUE(plot.zoomBox());
  EXPECT_EQ(plot.zoomBox()->left(), 40);
  EXPECT_EQ(plot.zoomBox()->top(), 80);
  EXPECT_EQ(plot.zoomBox()->right(), 100);
  EXPECT_EQ(plot.zoomBox()->bottom(), 120);
  EXPECT_NE(plot.screen(), before); // the dotted box is on the screen
  plot.MouseUp1(plot::mbLeft, plot::ssCtrl, 40, 120);
  EXPECT_FALSE(plot.zoomBox());
  EXPECT_DOUBLE_EQ(plot.xMin(), x0);
  EXPECT_DOUBLE_EQ(plot.xMax(), x1);
  EXPECT_DOUBLE_EQ(plot.yMin(), y0);
  EXPECT_DOUBLE_EQ(plot.yMax(), y1);
}

TEST(FrequencyPlot, ShiftStatesChooseStretchOrPan)
{
  struct Case
  {
    plot::TShiftState shift;
    bool stretch;
  };
  for (const Case c :
       {Case{plot::ssAlt | plot::ssLeft, true}, Case{plot::ssShift | plot::ssLeft, false},
        Case{plot::ssCtrl | plot::ssAlt | plot::ssLeft, false}}) {
    CLFFt plot;
    plot.resize(300, 250);
    plot.grab();
    const double span = plot.xMax() - plot.xMin();
    plot.MouseDown1(plot::mbLeft, c.shift, 100, 100);
    plot.MouseMove1(c.shift, 110, 100);
    const double newSpan = plot.xMax() - plot.xMin();
    if (c.stretch)
      EXPECT_LT(newSpan, span); // dragging right narrows the range
    else
      EXPECT_NEAR(newSpan, span, 1e-9); // a pan keeps it
    plot.MouseUp1(plot::mbLeft, 0, 110, 100);
  }
}

TEST(FrequencyPlot, MouseMoveFollowsTheValueUnderTheMouse)
{
  CLFFt plot;
  plot.resize(300, 250);
  plot.grab();
  plot.MouseMove1(0, 150, 100);
  EXPECT_DOUBLE_EQ(plot.mouseX(), plot.PlotX(150));
  EXPECT_DOUBLE_EQ(plot.mouseY(), plot.PlotY(100));
}

// With AutoRedraw off a change draws nothing at once; the next paint shows it, and a paint
// with nothing new only copies the pages.
TEST(FrequencyPlot, PaintShowsStoredChangesWithAutoRedrawOff)
{
  PixelPlot p;
  p.plot.grab();
  p.plot.SetAutoRedraw(false);
  const double x[2] = {20, 120}, y[2] = {100, 100};
  p.plot.FFTDraw(x, y, 2, 1, tcolor::clRed, plot::Lines);
  p.plot.SetYMax(2.0 * p.h); // the line moves to half its height
  const QPoint onLine = p.plot.page(PlotPage).ScreenRect.topLeft() + QPoint(70, p.h - 50);
  EXPECT_EQ(p.at(70, p.h - 50), kBlack); // stored only
  EXPECT_EQ(p.plot.grab().toImage().pixelColor(onLine), kRed);
  EXPECT_EQ(p.at(70, p.h - 50), kRed);

  p.plot.SetPlotColor(tcolor::clBlue, 1); // drawn over the page at once, whatever AutoRedraw is
  EXPECT_EQ(p.at(70, p.h - 50), kBlue);
  EXPECT_EQ(p.plot.screen().pixelColor(onLine), kBlue);
  EXPECT_EQ(p.plot.grab().toImage().pixelColor(onLine), kBlue);
}

// New points under the same plot number, even of the same count, are drawn anew; a redraw with
// nothing new draws the same picture.
TEST(FrequencyPlot, NewPointsReplaceTheDrawnCurve)
{
  PixelPlot p;
  const double x[2] = {20, 120}, y1[2] = {100, 100}, y2[2] = {50, 50};
  p.plot.FFTDraw(x, y1, 2, 1, tcolor::clRed, plot::Lines);
  const QImage first = p.plot.page(PlotPage).Bitmap;
  p.plot.Redraw();
  EXPECT_EQ(p.plot.page(PlotPage).Bitmap, first);
  p.plot.FFTDraw(x, y2, 2, 1, tcolor::clRed, plot::Lines);
  EXPECT_EQ(p.at(70, p.h - 50), kRed);
  EXPECT_EQ(p.at(70, p.h - 100), kBlack);
}

// Every property written with the value it has leaves the pictures alone: a mark drawn over the
// plot page is still there, on the page and, after a paint, on the control. One real change
// draws the page again.
TEST(FrequencyPlot, PropertiesSetToTheirValuesDrawNothing)
{
  for (const bool autoRedraw : {true, false}) {
    SCOPED_TRACE(autoRedraw ? "AutoRedraw on" : "AutoRedraw off");
    PixelPlot p;
    p.plot.grab();
    p.plot.SetAutoRedraw(autoRedraw);
    p.plot.DrawUserGrid(100.0, tcolor::clRed);
    const QPoint onMark = p.plot.page(PlotPage).ScreenRect.topLeft() + QPoint(100, 10);
    ASSERT_EQ(p.at(100, 10), kRed);

    const QMetaObject *mo = p.plot.metaObject();
    for (int i = QWidget::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
      const QMetaProperty prop = mo->property(i);
      if (!prop.isWritable())
        continue;
      ASSERT_TRUE(prop.write(&p.plot, prop.read(&p.plot))) << prop.name();
      EXPECT_EQ(p.at(100, 10), kRed) << prop.name();
    }
    EXPECT_EQ(p.plot.grab().toImage().pixelColor(onMark), kRed);

    p.plot.SetPointSize(p.plot.pointSize() + 1);
    EXPECT_EQ(p.plot.grab().toImage().pixelColor(onMark), kBlack);
  }
}

// A change is on the pages and the screen image as soon as they are read, without the event
// loop having run.
TEST(FrequencyPlot, ChangesShowWhenThePagesAreRead)
{
  PixelPlot p;
  p.plot.grab();
  const QPoint inside = p.plot.page(PlotPage).ScreenRect.topLeft() + QPoint(50, 50);
  p.plot.setColor(tcolor::clNavy);
  EXPECT_EQ(p.plot.screen().pixelColor(inside), QColor(0, 0, 128));

  const int width = p.plot.GetPlotWidth();
  p.plot.SetShowYLabel(false);
  EXPECT_GT(p.plot.GetPlotWidth(), width);
  p.plot.SetShowYLabel(true);
  EXPECT_EQ(p.plot.GetPlotWidth(), width);

  // The layout leaves the texts below the plot out when the control is too low for them; the
  // properties stay as set, and with room again the texts are back.
  p.plot.resize(60, 40);
  p.plot.SetShowYTitle(false);
  EXPECT_FALSE(p.plot.measuredLayout().showXLabel);
  EXPECT_TRUE(p.plot.showXLabel());
  p.plot.grab();
  EXPECT_TRUE(p.plot.showXLabel());
  p.plot.resize(400, 300);
  EXPECT_TRUE(p.plot.measuredLayout().showXLabel);
}

// Block labels written without a background (after drawTextA) grow bolder with every paint of
// the blocks, so the page tells how often they were painted: changes in a row paint once.
TEST(FrequencyPlot, ChangesInARowDrawOnce)
{
  const auto blocksAfter = [](const std::vector<std::vector<int>> &batches) {
    PixelPlot p;
    p.plot.DrawBlock(150, 200, tcolor::clBlack, tcolor::clBlue, tcolor::clWhite, 0, 1, false);
    p.plot.drawTextA(8, 20, 20, tcolor::clRed, "x", 1);
    for (const std::vector<int> &batch : batches) {
      for (int v : batch) {
        p.plot.setMon_OffsetX(uchar(v));
        p.plot.setMon_OffsetY(uchar(v));
      }
      p.plot.page(PlotPage);
    }
    return p.plot.page(PlotPage).Bitmap;
  };
  const QImage once = blocksAfter({{40}});
  EXPECT_NE(blocksAfter({{40}, {41}}), once);
  EXPECT_EQ(blocksAfter({{40, 41, 42, 43, 44, 45, 46, 47, 48, 49}}), once);
}

// Changes drawn together give the picture of the same changes drawn one by one.
TEST(FrequencyPlot, ChangesDrawnTogetherMatchChangesDrawnInTurn)
{
  using Change = std::function<void(CLFFt &)>;
  struct Batch
  {
    const char *name;
    std::vector<Change> changes;
  };
  const Batch batches[] = {
      {"titles and scale",
       {[](CLFFt &p) { p.SetXTitle("Frequency"); }, [](CLFFt &p) { p.SetYTitle("Level"); },
        [](CLFFt &p) { p.SetPlotTitle("Spectrum"); }, [](CLFFt &p) { p.SetNumHorzGrid(7); },
        [](CLFFt &p) { p.SetYMin(-45); }}},
      {"layout",
       {[](CLFFt &p) { p.SetShowYLabel(false); },
        [](CLFFt &p) {
          p.SetAxisLabelFont({QFont("DejaVu Sans", 11), tcolor::clWhite});
        },
        [](CLFFt &p) { p.SetShowYLabel(true); }, [](CLFFt &p) { p.SetXLabelPrecision(6); },
        [](CLFFt &p) { p.SetShowPlotTitle(false); }}},
      {"look",
       {[](CLFFt &p) { p.setColor(tcolor::clNavy); },
        [](CLFFt &p) { p.SetGridColor(tcolor::clGray); },
        [](CLFFt &p) { p.SetAxisStyle(plot::Box); }, [](CLFFt &p) { p.SetPointSize(3); },
        [](CLFFt &p) { p.SetShowVertTicks(false); }}},
      {"log axes and blocks",
       {[](CLFFt &p) { p.SetXAxisFormat(plot::Log); },
        [](CLFFt &p) { p.SetYAxisFormat(plot::Log); }, [](CLFFt &p) { p.SetVertTickLength(12); },
        [](CLFFt &p) { p.setActiveBlockindex(1); },
        [](CLFFt &p) { p.setIsDrawLRSmallBlock(false); },
        [](CLFFt &p) { p.SetShowCoordinates(false); }}},
  };
  for (const Batch &b : batches) {
    const auto picture = [&b](bool readEach) {
      CLFFt p;
      p.resize(500, 320);
      p.grab();
      const double x[4] = {300, 500, 700, 900}, y[4] = {20, 5, 40, 10};
      p.FFTDraw(x, y, 4, 1, tcolor::clLime, plot::LinesFilledPoints);
      p.DrawBlock(10, 400, tcolor::clBlack, tcolor::clBlue, tcolor::clWhite, 0, 1, false);
      p.DrawBlock(25, 800, tcolor::clBlack, tcolor::clBlue, tcolor::clWhite, 1, 0, false);
      p.MouseMove1(0, 200, 100);
      for (const Change &change : b.changes) {
        change(p);
        if (readEach)
          p.screen();
      }
      return p.screen();
    };
    EXPECT_EQ(picture(false), picture(true)) << b.name;
  }
}
