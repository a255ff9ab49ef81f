#pragma once

#include <QColor>
#include <QLine>

class QPainter;

namespace Kelvo::hairline {

// A horizontal or vertical line over the logical pixels from l.p1() to l.p2(), both included,
// one device pixel thick at any pixel ratio: at ratio 1 the pixels a 1-pixel pen draws, at a
// higher ratio the first device row (or column) of those pixels along the whole length, so
// that every such line is equally thin; drawn as filled pixel bands, so vector files hold
// them where the pixels are. Slanted lines get a cosmetic pen.
KELVO_CONTROLS_EXPORT void draw(QPainter &p, const QLine &l, const QColor &colour);

} // namespace Kelvo::hairline
