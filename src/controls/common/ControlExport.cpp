/*
 * Draws a control through the caller's function into a PNG, SVG or PDF file. Each format takes the
 * same path: check the target, open a QSaveFile, paint, commit; the first failure returns its
 * text. An early return after opening destroys the QSaveFile uncommitted, which drops the
 * temporary file and leaves an existing target as it was. Painters sit in inner blocks so that
 * they end before their output is saved or committed.
 */
#include "controls/common/ControlExport.h"

#include "controls/common/SvgDevice.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

namespace Kelvo {

// Raising the size to at least 1 x 1 keeps image() from dividing by zero: an invalid (-1, -1)
// becomes (1, 1), and 0 x 50 becomes 1 x 50.
ControlExport::ControlExport(Renderer render, QSize logicalSize, QString title)
    : m_render(std::move(render)), m_size(logicalSize.expandedTo(QSize(1, 1))),
      m_title(std::move(title))
{}

QString ControlExport::checkTarget(const QString &path)
{
  if (path.trimmed().isEmpty())
    return tr("No file name given for the export.");
  const QFileInfo info(path);
  if (info.exists()) {
    if (info.isDir())
      return tr("Cannot write %1: it is a folder.").arg(path);
    if (!info.isFile())
      return tr("Cannot write %1: it is not a regular file.").arg(path);
    if (!info.isWritable())
      return tr("Cannot write %1: the file is not writable.").arg(path);
  }
  // The absolute path gives a bare name such as out.png a folder to check, the current one.
  const QFileInfo folder(info.absolutePath());
  if (!folder.isDir())
    return tr("Cannot write %1: the folder %2 does not exist.").arg(path, folder.filePath());
  if (!folder.isWritable())
    return tr("Cannot write %1: the folder %2 is not writable.").arg(path, folder.filePath());
  return {};
}

namespace {

// Opens the file aside its final name; nothing is at `path` until commit.
QString openAside(QSaveFile &file)
{
  if (!file.open(QIODevice::WriteOnly))
    return ControlExport::tr("Cannot write %1: %2").arg(file.fileName(), file.errorString());
  return {};
}

QString commit(QSaveFile &file)
{
  if (!file.commit())
    return ControlExport::tr("Cannot write %1: %2").arg(file.fileName(), file.errorString());
  return {};
}

} // namespace

QString ControlExport::image(const QString &path, QSize size, qreal ratio) const
{
  if (QString error = checkTarget(path); !error.isEmpty())
    return error;
  if (!size.isValid() || size.isEmpty())
    size = m_size;
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // along with zero and negative ratios.
  if (!(ratio > 0) || !std::isfinite(ratio) || ratio > 16)
    return tr("Cannot write %1: the pixel ratio %2 is out of range.").arg(path).arg(ratio);
  // Rounded to whole device pixels: 101 x 50 at ratio 1.5 gives 152 x 75.
  const QSize device(int(std::lround(size.width() * ratio)),
                     int(std::lround(size.height() * ratio)));
  // Bounded so that a mistyped size cannot ask for gigabytes.
  if (qint64(device.width()) * device.height() > qint64(16384) * 16384)
    return tr("Cannot write %1: %2 x %3 pixels are too many.")
        .arg(path)
        .arg(device.width())
        .arg(device.height());
  QSaveFile file(path);
  if (QString error = openAside(file); !error.isEmpty())
    return error;
  QImage img(device, QImage::Format_ARGB32_Premultiplied);
  // With the ratio set before painting starts, Qt scales by it and the painter below only maps the
  // control's size to the requested one. A 200 x 100 control exported at 400 x 200 with ratio 2 is
  // scaled by 2 here and by 2 in Qt, filling 800 x 400 pixels.
  img.setDevicePixelRatio(ratio);
  // A new QImage holds uninitialised pixels, so whatever the control leaves unpainted must be
  // cleared first.
  img.fill(Qt::transparent);
  {
    QPainter p(&img);
    p.scale(qreal(size.width()) / m_size.width(), qreal(size.height()) / m_size.height());
    m_render(p);
  }
  if (!img.save(&file, "PNG"))
    return tr("Cannot write %1: %2").arg(path, file.errorString());
  return commit(file);
}

QString ControlExport::svg(const QString &path) const
{
  if (QString error = checkTarget(path); !error.isEmpty())
    return error;
  QSaveFile file(path);
  if (QString error = openAside(file); !error.isEmpty())
    return error;
  // Declared after the file and so destroyed before it: the device never outlives what it writes
  // to.
  const std::unique_ptr<QPaintDevice> gen = svgDevice(&file, m_size, m_title);
  if (!gen)
    return tr("Cannot write %1: this build has no SVG writer; export PNG or PDF").arg(path);
  {
    QPainter p;
    if (!p.begin(gen.get()))
      return tr("Cannot write %1: %2").arg(path, file.errorString());
    m_render(p);
  }
  return commit(file);
}

QString ControlExport::pdf(const QString &path) const
{
  if (QString error = checkTarget(path); !error.isEmpty())
    return error;
  QSaveFile file(path);
  if (QString error = openAside(file); !error.isEmpty())
    return error;
  {
    // The painter is declared after the writer, so it ends first, and both are gone before the
    // commit.
    QPdfWriter writer(&file);
    // A logical pixel is 1/96 inch, as on the screen and in the SVG: controls that record
    // their drawing replay it at the resolution they recorded it in.
    writer.setResolution(96);
    // At 96 units per inch a 480 x 192 control gets a page of 5 x 2 inches, and without margins
    // its coordinates map one to one from the page corner.
    writer.setPageSize(QPageSize(QSizeF(m_size) / 96.0, QPageSize::Inch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(m_title);
    writer.setCreator(QStringLiteral("Kelvo controls"));
    QPainter p;
    if (!p.begin(&writer))
      return tr("Cannot write %1: %2").arg(path, file.errorString());
    m_render(p);
  }
  return commit(file);
}

// The last suffix counts, in any case: plot.v2.PNG goes to image() at the control's own size and
// ratio 1.
QString ControlExport::byName(const QString &path) const
{
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("png"))
    return image(path);
  if (suffix == QLatin1String("svg"))
    return svg(path);
  if (suffix == QLatin1String("pdf"))
    return pdf(path);
  return tr("Cannot export to %1: the name must end in .png, .svg or .pdf.").arg(path);
}

} // namespace Kelvo
