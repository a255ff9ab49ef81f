/*
 * Formats preset labels and converts names to and from fixed-width byte fields, where a width or
 * count of zero or less yields nothing.
 */
#include "presets/TextHelpers.h"

#include <cstring>

QString presetNumberText(int n)
{
  if (n >= 0 && n <= 9)
    return QStringLiteral("00%1.").arg(n);
  if (n >= 10 && n <= 99)
    return QStringLiteral("0%1.").arg(n);
  return QStringLiteral("%1.").arg(n);
}

void copyPaddedText(char *destination, const QString &text, int width)
{
  if (width <= 0)
    return;
  std::memset(destination, 0, size_t(width));
  const QByteArray bytes = text.left(width).toLatin1();
  // No terminator is added: "ab" at width 4 becomes "ab" and two blanks.
  for (int i = 0; i < width; ++i)
    destination[i] = i < bytes.size() ? bytes[i] : ' ';
}

QString bytesToText(const char *bytes, int count)
{
  return count > 0 ? QString::fromLatin1(bytes, count) : QString();
}
