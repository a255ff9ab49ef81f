/*
 * Brings a typed preset name into the form that is sent, then checks it for length and characters.
 */
#include "presets/PresetName.h"

#include "presets/FileWriting.h"

namespace presetname {

QString normalized(const QString &typed)
{
  return filewriting::trimmedName(typed).toUpper();
}

QString error(const QString &name)
{
  if (name.isEmpty())
    return QStringLiteral("Refuse empty input!");
  if (name.size() > kMaxLength)
    return QStringLiteral("a preset name has at most %1 characters").arg(kMaxLength);
  // The space (0x20) and the tilde (0x7E) still pass, while é (0xE9) is refused.
  for (QChar c : name)
    if (c.unicode() < 0x20 || c.unicode() > 0x7E)
      return QStringLiteral("a preset name holds only plain ASCII characters");
  return {};
}

} // namespace presetname
