#pragma once

#include "controls/common/TColor.h"

#include <QtGlobal>
#include <array>

namespace Kelvo {

// The 15 filter block slots of the frequency plot.
struct KELVO_CONTROLS_EXPORT PlotBlockSlots
{
  static constexpr int Count = 15;
  std::array<quint8, Count> kind;
  std::array<double, Count> X{}, Y{};
  std::array<bool, Count> hidden{};
  std::array<quint8, Count> q;
  std::array<TColor, Count> fill, text, frame;

  PlotBlockSlots();
  static bool valid(int i) { return i >= 0 && i < Count; }
};

} // namespace Kelvo
