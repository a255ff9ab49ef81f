#pragma once

class QPainter;
class QWidget;

namespace Kelvo::focusframe {

// Draws a dotted frame inside the widget while it has the keyboard focus, over what the
// widget has already painted. Without the focus nothing is drawn, so an unfocused control
// looks exactly as before.
KELVO_CONTROLS_EXPORT void paint(QWidget *widget, int inset = 2);
KELVO_CONTROLS_EXPORT void paint(QPainter &p, QWidget *widget, int inset = 2);

} // namespace Kelvo::focusframe
