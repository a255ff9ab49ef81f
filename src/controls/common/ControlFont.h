#pragma once

#include <QFont>

class QLabel;

namespace Kelvo {

// The face the controls were laid out in: their boxes were measured in Tahoma 11 pixels high,
// with 7-point (9-pixel) port and ID labels. A face with Tahoma's metrics is used where one is
// installed, else a condensed sans face, so the designed boxes hold their texts.
namespace controlfont {

enum Size {
  Regular = 11, // Tahoma 8 pt, the designed text size
  Small = 9     // "font size 7" labels
};

// The designed face at `pixelSize`.
KELVO_CONTROLS_EXPORT QFont face(int pixelSize = Regular);

// The family that face() uses here ("Tahoma" when a Tahoma-metric face is installed).
KELVO_CONTROLS_EXPORT QString family();

// Sizes a label to its text like QLabel::adjustSize, with a pixel more on each side for the
// antialiased edges of glyphs that reach the line's ends (descenders, a final stroke), which
// the integer line box leaves out at some positions and pixel ratios.
KELVO_CONTROLS_EXPORT void fitLabel(QLabel *label);

} // namespace controlfont

} // namespace Kelvo
