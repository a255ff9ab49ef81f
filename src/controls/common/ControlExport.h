#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

namespace Kelvo {

// Writes what a control draws to a PNG, SVG or PDF file. The control hands over a function
// that draws it onto any painter in its own (logical) coordinates, at its logical size; vector
// targets then get paths and text, not a picture. Each call returns an error text, empty when
// the file was written. The target is checked before anything is drawn, and the file appears
// only whole (written aside and renamed into place).
class KELVO_CONTROLS_EXPORT ControlExport
{
  Q_DECLARE_TR_FUNCTIONS(ControlExport)

public:
  using Renderer = std::function<void(QPainter &)>;

  ControlExport(Renderer render, QSize logicalSize, QString title = {});

  // `size` is the picture's size in logical pixels (the drawing is scaled to it; an invalid
  // size keeps the control's), `ratio` the device pixels per logical pixel.
  QString image(const QString &path, QSize size = {}, qreal ratio = 1) const;
  QString svg(const QString &path) const;
  QString pdf(const QString &path) const;
  // The format by the file's suffix: .png, .svg or .pdf.
  QString byName(const QString &path) const;

  // Why `path` cannot take an export, or empty: no name, a folder, a device or pipe, a
  // folder that does not exist or is not writable, a file that is not writable.
  static QString checkTarget(const QString &path);

private:
  Renderer m_render;
  QSize m_size;
  QString m_title;
};

} // namespace Kelvo
