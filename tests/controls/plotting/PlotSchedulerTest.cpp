// The plot's one deferred path: what changes leave due, in which order, and when the owner is
// asked for a settle.
#include "controls/plotting/PlotScheduler.h"
#include "support/NamedRows.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace Kelvo;

namespace {

using namedrows::PrintTo;
using S = PlotScheduler;

// One call of mark(): the bits passed, whether they may be drawn, and the answer expected from it.
struct Mark
{
  unsigned redo;
  bool draw;
  bool asksForSettle;
};

struct SchedulerCase
{
  const char *name;
  std::vector<Mark> marks;
  bool layout;
  std::vector<S::Redo> order;
  bool stale;
};

// Only the mark that first makes something due answers true. A part marked again loses its old
// place, so plots, labels, plots leaves labels, plots. A mark with draw false keeps at most the
// layout due and sets stale, which a later drawing mark does not clear.
const SchedulerCase kCases[] = {
    {"NothingMarked", {}, false, {}, false},
    {"DataThenTitleDrawInTurn",
     {{S::RedoPlotsAndLabels, true, true}, {S::RedoTitles, true, false}},
     false,
     {S::RedoPlots, S::RedoLabels, S::RedoTitles},
     false},
    {"AskedAgainMovesToTheEnd",
     {{S::RedoPlots, true, true}, {S::RedoLabels, true, false}, {S::RedoPlots, true, false}},
     false,
     {S::RedoLabels, S::RedoPlots},
     false},
    {"AutoRedrawOffKeepsOnlyTheLayoutDue",
     {{S::RedoLayout | S::RedoAll, false, true}, {S::RedoPlots, false, false}},
     true,
     {},
     true},
    {"AutoRedrawOffWithoutLayoutAsksForNothing", {{S::RedoPlots, false, false}}, false, {}, true},
    {"DrawnWhateverAutoRedrawIs",
     {{S::RedoPlots, false, false}, {S::RedoAxis, true, true}},
     false,
     {S::RedoAxis},
     true},
};

class Scheduler : public ::testing::TestWithParam<SchedulerCase>
{
};

} // namespace

TEST_P(Scheduler, KeepsWhatIsDueInOrder)
{
  const SchedulerCase &c = GetParam();
  PlotScheduler s;
  for (const Mark &m : c.marks)
    EXPECT_EQ(s.mark(m.redo, m.draw), m.asksForSettle) << m.redo;
  EXPECT_EQ(s.stale(), c.stale);
  // Stale alone is not pending: plots marked with draw false leave the picture out of date but
  // nothing to settle.
  EXPECT_EQ(s.pending(), c.layout || !c.order.empty());
  // take() empties the scheduler, so stale() and pending() are checked for the case before it.
  const PlotScheduler::Work work = s.take();
  EXPECT_EQ(work.layout, c.layout);
  EXPECT_EQ(work.order, c.order);
  // Taken: nothing is due any more, and the next mark asks for a settle again.
  EXPECT_FALSE(s.pending());
  EXPECT_TRUE(s.mark(S::RedoTitles, true));
}

INSTANTIATE_TEST_SUITE_P(Changes, Scheduler, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });
