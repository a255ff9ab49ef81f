/*
 * Checks, reads and builds the all-presets file, leaving tag and size handling to a shared
 * TaggedFile. read() hands it problem() as the check of the contents, and callers can run the same
 * check on blocks they already hold.
 */
#include "presets/BackupFile.h"

#include "presets/PresetFrame.h"
#include "presets/TaggedFile.h"

namespace backupfile {

static_assert(TagSize == TaggedFile::kTagSize);
// read() casts one status straight to the other, so both enums must keep the same order; only
// their last values are compared here.
static_assert(int(ReadResult::NotPresets) == int(TaggedFile::Read::Unfit));

QString filter()
{
  return QStringLiteral("MemoryExportFile(*.ept)|*.ept");
}

QString problem(const QByteArray &blocks)
{
  // 16 * 301 = 4816 bytes, which guarantees that each mid() below yields a full frame.
  if (blocks.size() != presetframe::PresetCount * presetframe::FrameSize)
    return QStringLiteral("%1 bytes instead of %2")
        .arg(blocks.size())
        .arg(presetframe::PresetCount * presetframe::FrameSize);
  for (int i = 0; i < presetframe::PresetCount; ++i) {
    const QByteArray frame = blocks.mid(i * presetframe::FrameSize, presetframe::FrameSize);
    QString why;
    if (!presetframe::isPresetFrame(frame, &why))
      return QStringLiteral("block %1: %2").arg(i).arg(why);
    // Position and slot must agree: the block at byte 3 * 301 = 903 has to name slot 3.
    if (presetframe::slotOf(frame) != i)
      return QStringLiteral("block %1 is for slot %2").arg(i).arg(presetframe::slotOf(frame));
  }
  return {};
}

namespace {

const TaggedFile &format()
{
  static const TaggedFile f{Tag, FileSize, QStringLiteral("an all-presets file"),
                            QStringLiteral("16 presets")};
  return f;
}

} // namespace

ReadResult read(const QString &path)
{
  const TaggedFile::Read file = format().read(path, problem);
  return {ReadResult::Status(file.status), file.body, file.reason};
}

QByteArray contents(const QByteArray &blocks)
{
  return format().contents(blocks);
}

} // namespace backupfile
