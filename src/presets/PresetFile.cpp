#include "presets/PresetFile.h"

#include "presets/FileWriting.h"
#include "presets/PresetFrame.h"

#include <QDir>

namespace presetfile {

QString filter()
{
  return QStringLiteral("PresetExportFile(*%1)|*%1").arg(Suffix);
}

ReadResult read(const QString &path)
{
  ReadResult r;
  const QString shown = QDir::toNativeSeparators(path);
  const filewriting::FixedSizeRead file =
      filewriting::readFixedSize(path, FileSize, QStringLiteral("a single preset file"));
  if (file.status != filewriting::FixedSizeRead::Ok) {
    r.status = ReadResult::Status(file.status);
    r.reason = file.reason;
    return r;
  }
  const QByteArray &all = file.bytes;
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
