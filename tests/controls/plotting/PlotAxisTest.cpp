// The bound corrections of one axis of the frequency plot.
#include "controls/plotting/PlotAxis.h"
#include "support/NamedRows.h"

#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

using namedrows::PrintTo;

struct BoundsCase
{
  const char *name;
  bool vertical;
  void (PlotAxis::*correct)();
  double min, max;
  double wantMin, wantMax;
};

class PlotAxisBounds : public ::testing::TestWithParam<BoundsCase>
{
};

} // namespace

// Log bounds <= 0 fall back to a fraction of the upper bound: a tenth along X, a hundredth
// along Y; a fresh switch to log takes a tenth on both.
TEST_P(PlotAxisBounds, LogFallbacks)
{
  const BoundsCase &c = GetParam();
  PlotAxis a = c.vertical ? PlotAxis::vertical() : PlotAxis::horizontal();
  a.format = plot::Log;
  a.min = c.min;
  a.max = c.max;
  (a.*c.correct)();
  EXPECT_DOUBLE_EQ(a.min, c.wantMin);
  EXPECT_DOUBLE_EQ(a.max, c.wantMax);
  EXPECT_DOUBLE_EQ(a.logMin, std::log10(c.wantMin));
  EXPECT_DOUBLE_EQ(a.logMax, std::log10(c.wantMax));
}

INSTANTIATE_TEST_SUITE_P(
    , PlotAxisBounds,
    ::testing::Values(BoundsCase{"XLowerAtZero", false, &PlotAxis::applyLogBounds, 0, 50, 5, 50},
                      BoundsCase{"YLowerAtZero", true, &PlotAxis::applyLogBounds, 0, 50, 0.5, 50},
                      BoundsCase{"XBothNegative", false, &PlotAxis::applyLogBounds, -3, -1, 1, 10},
                      BoundsCase{"YBothNegative", true, &PlotAxis::applyLogBounds, -3, -1, 0.1, 10},
                      BoundsCase{"YUpperMeetsLower", true, &PlotAxis::applyLogBounds, 10, 0, 10,
                                 100},
                      BoundsCase{"XSwitchLowerAtZero", false, &PlotAxis::switchToLog, 0, 50, 5, 50},
                      BoundsCase{"YSwitchLowerAtZero", true, &PlotAxis::switchToLog, 0, 50, 5, 50},
                      BoundsCase{"YSwitchUpperAtZero", true, &PlotAxis::switchToLog, -5, 0, 1, 10}),
    [](const auto &info) { return std::string(info.param.name); });
