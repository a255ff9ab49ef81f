#pragma once

#include "controls/common/TColor.h"
#include "controls/plotting/PlotAxis.h"
#include "controls/plotting/PlotBlocks.h"
#include "controls/plotting/PlotData.h"
#include "controls/plotting/PlotTypes.h"

#include <QString>
#include <array>
#include <vector>

namespace Kelvo {

// How the plot looks: colours, switches, the title, the four fonts and the block settings.
struct KELVO_CONTROLS_EXPORT PlotLook
{
  enum FontId { FontPlotTitle, FontAxisTitle, FontAxisLabel, FontMouseCoord, FontCount };

  TColor color = tcolor::clBlack;
  bool autoRedraw = true;
  TColor axisColor = tcolor::clLime;
  plot::TAxisStyle axisStyle = plot::CenteredBox;
  bool showCoordinates = true;
  int pointSize = 1;
  TColor gridColor = tcolor::clGreen;
  bool showPlotTitle = true;
  QString plotTitle;
  uchar blockNum = 10, activeBlock = 0, monOffsetX = 35, monOffsetY = 26;
  bool needLRSmallBlock = true;
  unsigned char waveType = 0;
  bool antialiased = false;
  std::array<TFontSpec, FontCount> fonts;
};

// What the plot shows, apart from how and when it is drawn: its plots, its two axes, its
// look and its filter blocks. A plain value; the painter draws it and its setters say what
// each change leaves to be redone.
struct KELVO_CONTROLS_EXPORT PlotModel
{
  std::vector<TPlotListMember> plots; // front is the head
  std::array<PlotAxis, 2> axes{PlotAxis::horizontal(), PlotAxis::vertical()};
  PlotLook look;
  PlotBlockSlots blocks;
};

} // namespace Kelvo
