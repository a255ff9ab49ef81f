#pragma once

#include <QSize>

class QTabWidget;

// The gallery window: a tab per page.
namespace gallerywindow {

// The size that shows every page whole: each control without scrolling, its inputs and log
// under it, the property table beside it.
QSize wholeSize(const QTabWidget &window);
// wholeSize(), kept within the screen's available area.
QSize startSize(const QTabWidget &window);

} // namespace gallerywindow
