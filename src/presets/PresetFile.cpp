#include "presets/PresetFile.h"

#include "presets/PresetFrame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace presetfile {

QString filter()
{
  return QStringLiteral("PresetExportFile(*%1)|*%1").arg(Suffix);
}

ReadResult read(const QString &path)
{
  ReadResult r;
  const QString shown = QDir::toNativeSeparators(path);
  QFileInfo info(path);
  if (!info.exists() || !info.isFile()) {
    r.reason = QStringLiteral("The file %1 does not exist.").arg(shown);
    return r;
  }
  if (info.size() != FileSize) {
    r.status = ReadResult::WrongSize;
    r.reason = QStringLiteral("The file %1 is %2 bytes long; a single preset file is %3 bytes.")
                   .arg(shown)
                   .arg(info.size())
                   .arg(FileSize);
    return r;
  }
  QFile f(path);
  QByteArray all;
  if (f.open(QIODevice::ReadOnly))
    all = f.readAll();
  if (all.size() != FileSize) {
    r.status = ReadResult::Unreadable;
    r.reason = QStringLiteral("Could not read the file %1: %2").arg(shown, f.errorString());
    return r;
  }
  const QByteArray frame = all.mid(TagSize);
  QString why;
  if (!presetframe::isPresetFrame(frame, &why)) {
    r.status = ReadResult::NotPreset;
    r.reason = QStringLiteral("The file %1 does not hold a preset: %2.").arg(shown, why);
    return r;
  }
  r.status = ReadResult::Ok;
  r.frame = frame;
  return r;
}

QByteArray contents(const QByteArray &frame)
{
  return Tag + frame;
}

} // namespace presetfile
