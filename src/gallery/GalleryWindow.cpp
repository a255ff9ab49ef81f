#include "gallery/GalleryWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>

namespace gallerywindow {

QSize wholeSize(const QTabWidget &window)
{
  // Each page asks for its control whole (see GalleryPageContext::standardPage); the tab
  // widget asks for its largest page.
  // A few pixels beyond the hint for the splitter's handle, which the pages' hints leave out.
  return (window.sizeHint() + QSize(8, 0)).expandedTo(QSize(800, 600));
}

QSize startSize(const QTabWidget &window)
{
  QSize size = wholeSize(window);
  if (const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableSize());
  return size;
}

} // namespace gallerywindow
