/*
 * Chooses the controls' font family and builds fonts from it. The choice is made on the first call
 * to family() and kept for the process, so fonts or environment changes that come later have no
 * effect. That first call needs a running GUI application, as the font database does.
 */
#include "controls/common/ControlFont.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>

namespace Kelvo {

namespace controlfont {

namespace {

// Debian ships a Tahoma-metric face outside fontconfig's folders; it is registered with the
// application when found. KELVO_CONTROL_FONT_DIR names another folder holding tahoma.ttf.
QString chooseFamily()
{
  const QString tahoma = QStringLiteral("Tahoma");
  QStringList dirs{QStringLiteral("/usr/share/wine/fonts")};
  // Put in front, so this folder's files are registered before those of the default one.
  if (const QByteArray env = qgetenv("KELVO_CONTROL_FONT_DIR"); !env.isEmpty())
    dirs.prepend(QString::fromLocal8Bit(env));
  if (!QFontDatabase::hasFamily(tahoma)) {
    for (const QString &dir : dirs)
      for (const char *file : {"tahoma.ttf", "tahomabd.ttf"})
        if (const QString path = QDir(dir).filePath(QLatin1String(file)); QFile::exists(path))
          QFontDatabase::addApplicationFont(path);
  }
  // Asked again because a file that exists may still fail to load or carry another family name.
  if (QFontDatabase::hasFamily(tahoma))
    return tahoma;
  for (const char *condensed : {"DejaVu Sans Condensed", "Liberation Sans Narrow", "Arial Narrow"})
    if (QFontDatabase::hasFamily(QLatin1String(condensed)))
      return QLatin1String(condensed);
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

} // namespace

QString family()
{
  static const QString f = chooseFamily();
  return f;
}

void fitLabel(QLabel *label)
{
  label->adjustSize();
  label->resize(label->width() + 1, label->height() + 2);
}

QFont face(int pixelSize)
{
  QFont f(family());
  f.setPixelSize(pixelSize);
  // Only a substitute is narrowed; a Tahoma face already has the widths the boxes were measured
  // with.
  if (f.family() != QLatin1String("Tahoma"))
    f.setStretch(QFont::SemiCondensed);
  return f;
}

} // namespace controlfont

} // namespace Kelvo
