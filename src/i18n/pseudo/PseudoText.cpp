/*
 * Builds the pseudo text in one pass over the source: placeholders, accelerators and tags are
 * copied whole, other characters go through accented(), and the letters counted on the way set the
 * length of the padding.
 */
#include "i18n/pseudo/PseudoText.h"

#include <cmath>

namespace {
QChar accented(QChar c)
{
  // The two strings are matched by position, so they must stay equally long and in the same order.
  // Letters missing here, such as F or M, stay plain.
  static const QString plain = QStringLiteral("ABCDEGHIJKLNORSTUWYZabcdeghijklnorstuwyz");
  static const QString marked = QStringLiteral("ÅḂḈḊÉĜĤÎĴĶĹÑÖŔŠŢÛŴÝŽåḃçḋéĝĥîĵķļñöŕšţûŵýž");
  const qsizetype at = plain.indexOf(c);
  return at < 0 ? c : marked[at];
}
} // namespace

QString pseudoText(const QString &source)
{
  if (source.trimmed().isEmpty())
    return source;
  QString out;
  qsizetype letters = 0;
  for (qsizetype i = 0; i < source.size(); ++i) {
    const QChar c = source[i];
    if (c == u'%' && i + 1 < source.size()) {
      // %1, %L1, %n, %Ln
      qsizetype end = i + 1;
      if (source[end] == u'L' && end + 1 < source.size())
        ++end;
      if (source[end] == u'n') {
        out += source.mid(i, end - i + 1);
        i = end;
        continue;
      }
      if (source[end].isDigit()) {
        while (end + 1 < source.size() && source[end + 1].isDigit())
          ++end;
        out += source.mid(i, end - i + 1);
        i = end;
        continue;
      }
    }
    if (c == u'&' && i + 1 < source.size() && source[i + 1].isLetterOrNumber()) {
      out += source.mid(i, 2);
      ++i;
      ++letters;
      continue;
    }
    if (c == u'<' && i + 1 < source.size() && (source[i + 1].isLetter() || source[i + 1] == u'/')) {
      // Without a closing bracket the "<" is treated as ordinary text.
      const qsizetype close = source.indexOf(u'>', i);
      if (close > i) {
        out += source.mid(i, close - i + 1);
        i = close;
        continue;
      }
    }
    if (c.isLetter())
      ++letters;
    out += accented(c);
  }
  // "&Open" counts 4 letters, the accelerator's included; 0.4 * 4 = 1.6 rounds up to 2 dots,
  // giving "[&Opéñ··]".
  const int padding = int(std::ceil(0.4 * double(letters)));
  return u'[' + out + QString(padding, QChar(0x00B7)) + u']';
}
