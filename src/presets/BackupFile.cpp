#include "presets/BackupFile.h"

#include "presets/FileWriting.h"
#include "presets/PresetFrame.h"

#include <QDir>

namespace backupfile {

QString filter()
{
  return QStringLiteral("MemoryExportFile(*.ept)|*.ept");
}

ReadResult read(const QString &path)
{
  ReadResult r;
  const QString shown = QDir::toNativeSeparators(path);
  const filewriting::FixedSizeRead file =
      filewriting::readFixedSize(path, FileSize, QStringLiteral("an all-presets file"));
  if (file.status != filewriting::FixedSizeRead::Ok) {
    r.status = ReadResult::Status(file.status);
    r.reason = file.reason;
    return r;
  }
  const QByteArray &all = file.bytes;
  const QByteArray blocks = all.mid(TagSize);
  for (int i = 0; i < presetframe::PresetCount; ++i) {
    const QByteArray frame = blocks.mid(i * presetframe::FrameSize, presetframe::FrameSize);
    QString why;
    if (!presetframe::isPresetFrame(frame, &why)) {
      r.status = ReadResult::NotPresets;
      r.reason = QStringLiteral("The file %1 does not hold 16 presets: block %2: %3.")
                     .arg(shown)
                     .arg(i)
                     .arg(why);
      return r;
    }
    if (presetframe::slotOf(frame) != i) {
      r.status = ReadResult::NotPresets;
      r.reason = QStringLiteral("The file %1 does not hold 16 presets: block %2 is for slot %3.")
                     .arg(shown)
                     .arg(i)
                     .arg(presetframe::slotOf(frame));
      return r;
    }
  }
  r.status = ReadResult::Ok;
  r.blocks = blocks;
  return r;
}

QByteArray contents(const QByteArray &blocks)
{
  return Tag + blocks;
}

} // namespace backupfile
