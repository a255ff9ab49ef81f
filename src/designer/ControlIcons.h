#pragma once

#include <QIcon>

class QPainter;

// Small pictures of the controls for Designer's widget box, drawn in code so the plugin
// carries no image files and needs no image format plugin.
namespace designericons {

// Draws one control's picture on a 32 x 32 grid.
using Painter = void (*)(QPainter &);

void led(QPainter &p);
void matrix(QPainter &p);
void ducker(QPainter &p);
void switchButton(QPainter &p);
void filterPanel(QPainter &p);
void module(QPainter &p);
void hvxModule(QPainter &p);
void router(QPainter &p);
void lineDrawer(QPainter &p);
void imagePanel(QPainter &p);
void meter(QPainter &p);
void dynamics(QPainter &p);
void frequencyPlot(QPainter &p);

// The icon of one picture, at 32 and 64 pixels.
QIcon icon(Painter paint);

} // namespace designericons
