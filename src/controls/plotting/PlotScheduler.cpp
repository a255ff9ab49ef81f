/*
 * Gathers redo flags into one batch, in which each drawing step stands once, until take() swaps it
 * out whole.
 */
#include "controls/plotting/PlotScheduler.h"

#include <algorithm>

namespace Kelvo {

bool PlotScheduler::mark(unsigned redo, bool draw)
{
  unsigned due = redo & RedoLayout;
  if (draw)
    due = redo;
  else if (redo & ~unsigned(RedoLayout))
    m_stale = true;
  if (!due)
    return false;
  // Read before the batch grows: afterwards pending() would be true whatever was due before.
  const bool idle = !pending();
  if (due & RedoLayout)
    m_work.layout = true;
  for (Redo r : {RedoCoordClear, RedoPlots, RedoAxis, RedoBlocks, RedoLabels, RedoTitles}) {
    if (due & r) {
      std::erase(m_work.order, r);
      m_work.order.push_back(r);
    }
  }
  return idle;
}

PlotScheduler::Work PlotScheduler::take()
{
  Work work;
  std::swap(work, m_work);
  return work;
}

} // namespace Kelvo
