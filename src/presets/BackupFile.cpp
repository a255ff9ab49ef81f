#include "presets/BackupFile.h"

#include "presets/PresetFrame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace backupfile {

QString filter()
{
  return QStringLiteral("MemoryExportFile(*.ept)|*.ept");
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
    r.reason = QStringLiteral("The file %1 is %2 bytes long; an all-presets file is %3 bytes.")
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
