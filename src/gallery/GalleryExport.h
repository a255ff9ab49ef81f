#pragma once

#include <QString>

class QWidget;

// Writes a page's control to a PNG, SVG or PDF file (by the file's suffix). The plot, the
// meter, the dynamics curve and the topology canvas export their own drawing; any other
// control is drawn as the widget paints itself. Returns an error text, empty when written.
namespace galleryexport {

QString exportControl(QWidget *control, const QString &path);

// The file-dialog filter of the three formats.
QString fileFilter();

} // namespace galleryexport
