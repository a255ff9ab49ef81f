#pragma once

#include "controls/plotting/PlotTypes.h"

#include <QString>

namespace Kelvo {

// Number texts of the plot's labels and read-out: general (shortest of fixed and scientific
// with at most `precision` significant digits, exponent at least `digits` digits), exponent,
// fixed with `digits` decimals, number (fixed with thousands separators) and currency.
KELVO_CONTROLS_EXPORT QString floatToStrF(double value, plot::TStringFloatFormat format,
                                          int precision, int digits);

} // namespace Kelvo
