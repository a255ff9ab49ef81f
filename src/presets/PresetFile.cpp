#include "presets/PresetFile.h"

#include "presets/FileWriting.h"
#include "presets/PresetFrame.h"

#include <QCoreApplication>
#include <QDir>

namespace presetfile {

QString filter()
{
  // The window's own names end in the suffix; the command line's and the README's in .preset.
  return QStringLiteral("PresetExportFile(*%1 *%2)|*%1;*%2").arg(Suffix, CommonSuffix);
}

ReadResult read(const QString &path)
{
  ReadResult r;
  const QString shown = QDir::toNativeSeparators(path);
  const filewriting::FixedSizeRead file = filewriting::readFixedSize(
      path, FileSize, QCoreApplication::translate("PresetFile", "a single preset file"));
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
    r.reason = QCoreApplication::translate("PresetFile", "The file %1 does not hold a preset: %2.")
                   .arg(shown, why);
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
