/*
 * Copies a text character by character, writing each control character as a hex escape: ESC (0x1B)
 * becomes \x1b, 0x85 becomes \x85.
 */
#include "cli/CliEscape.h"

namespace cliescape {

QString text(const QString &raw, Lines lines)
{
  QString shown;
  shown.reserve(raw.size());
  for (const QChar c : raw) {
    const char16_t u = c.unicode();
    const bool control = u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F);
    if (!control || (u == u'\n' && lines == Lines::Keep))
      shown += c;
    else
      shown += QStringLiteral("\\x%1").arg(int(u), 2, 16, QChar(u'0'));
  }
  return shown;
}

} // namespace cliescape
