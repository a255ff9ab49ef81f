#pragma once

#include "controls/common/TColor.h"
#include "controls/plotting/PlotTypes.h"

#include <QFont>
#include <vector>

namespace Kelvo {

// One plot of the frequency plot: its points and how they are drawn.
struct KELVO_CONTROLS_EXPORT TPlotListMember
{
  std::vector<double> X, Y;
  TColor Color = tcolor::clLime;
  plot::TPlotStyle Style = plot::Lines;
  int NumPoints = 0;
  int PlotNumber = 0;
  bool xAscending = false; // X never decreases: the drawing finds pixel columns by search
};

// A font with its colour, as the plot's pages use it.
struct KELVO_CONTROLS_EXPORT TFontSpec
{
  QFont font;
  TColor color = tcolor::clLime;

  bool operator==(const TFontSpec &) const = default;
};

} // namespace Kelvo
