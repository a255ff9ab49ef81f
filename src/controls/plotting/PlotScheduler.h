#pragma once

#include <vector>

namespace Kelvo {

// What the plot has left to redo after its changes: the one deferred path for new data and
// changed properties alike. Work asked for again moves to the end, so that overlapping pages
// end up over each other as if each change had been drawn at once. With AutoRedraw off only
// the layout is kept due; the drawing is remembered as stale for the next paint.
class KELVO_CONTROLS_EXPORT PlotScheduler
{
public:
  // What a change leaves to be redone.
  enum Redo : unsigned {
    RedoLayout = 1u << 0,     // place the pages again
    RedoCoordClear = 1u << 1, // blank the read-out
    RedoPlots = 1u << 2,      // the plot page: frame, plots and blocks
    RedoLabels = 1u << 3,     // both label pages
    RedoTitles = 1u << 4,     // the title pages and the right margin
    RedoAxis = 1u << 5,       // the axis lines over the plot page, not presented
    RedoBlocks = 1u << 6,     // the blocks over the plot page, presented
    RedoPlotsAndLabels = RedoPlots | RedoLabels,
    RedoAll = RedoPlots | RedoLabels | RedoTitles,
  };

  struct Work
  {
    bool layout = false;
    std::vector<Redo> order; // the drawing, in the order it was last asked for
  };

  // Marks `redo`: all of it when `draw` (AutoRedraw on, or a change drawn whatever it is),
  // else the layout alone and the rest as stale. True when this made work due where none was:
  // the owner then asks for a settle.
  bool mark(unsigned redo, bool draw);
  bool pending() const { return m_work.layout || !m_work.order.empty(); }
  // The work due, taken: a drawing call during it finds nothing due.
  Work take();

  // Changed since the last full drawing without having been drawn (AutoRedraw off).
  bool stale() const { return m_stale; }
  void setStale(bool on) { m_stale = on; }

private:
  Work m_work;
  bool m_stale = false;
};

} // namespace Kelvo
