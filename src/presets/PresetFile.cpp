#include "presets/PresetFile.h"

#include "presets/PresetFrame.h"
#include "presets/TaggedFile.h"

namespace presetfile {

static_assert(TagSize == TaggedFile::kTagSize);
static_assert(int(ReadResult::NotPreset) == int(TaggedFile::Read::Unfit));

QString filter()
{
  // The window's own names end in the suffix; the command line's and the README's in .preset.
  return QStringLiteral("PresetExportFile(*%1 *%2)|*%1;*%2").arg(Suffix, CommonSuffix);
}

namespace {

const TaggedFile &format()
{
  static const TaggedFile f{Tag, FileSize, QStringLiteral("a single preset file"),
                            QStringLiteral("a preset")};
  return f;
}

} // namespace

ReadResult read(const QString &path)
{
  const TaggedFile::Read file = format().read(path, [](const QByteArray &frame) {
    QString why;
    return presetframe::isPresetFrame(frame, &why) ? QString() : why;
  });
  return {ReadResult::Status(file.status), file.body, file.reason};
}

QByteArray contents(const QByteArray &frame)
{
  return format().contents(frame);
}

} // namespace presetfile
