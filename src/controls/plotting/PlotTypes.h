#pragma once

#include <QObject>

namespace Kelvo {

// The value types shared by the frequency plot and its parts.
namespace plot {
Q_NAMESPACE

enum TAxisStyle { Box, Centered, CenteredBox, LB, None };
Q_ENUM_NS(TAxisStyle)
enum TAxisFormat { Linear, Log };
Q_ENUM_NS(TAxisFormat)
enum TStringFloatFormat { sffGeneral, sffExponent, sffFixed, sffNumber, sffCurrency };
Q_ENUM_NS(TStringFloatFormat)
enum TFFTNumber { n256, n512, n1024, n2048 };
Q_ENUM_NS(TFFTNumber)
enum TSampleRate { n48000, n96000, n192000 };
Q_ENUM_NS(TSampleRate)
enum TPlotStyle { Lines, FilledPoints, HollowPoints, LinesFilledPoints, LinesHollowPoints };
Q_ENUM_NS(TPlotStyle)

enum TMouseButton { mbLeft, mbRight, mbMiddle };
// Keys and buttons held during a mouse event.
enum ShiftBit : unsigned {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64
};
using TShiftState = unsigned;

} // namespace plot

} // namespace Kelvo
