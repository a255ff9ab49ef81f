/*
 * Serves labels and their widths from two hash tables and computes just the missing ones, which
 * for a width means building font metrics.
 */
#include "controls/plotting/LabelCache.h"

#include "controls/plotting/FloatFormat.h"

#include <QFontMetrics>

namespace Kelvo {

QString LabelCache::text(double value, plot::TStringFloatFormat format, int precision, int digits)
{
  const TextKey key{value, int(format), precision, digits};
  auto it = m_texts.find(key);
  if (it == m_texts.end()) {
    // Emptying comes before the insert, which gives a fresh iterator; clear() makes the old one
    // invalid.
    if (m_texts.size() >= kLimit)
      m_texts.clear();
    it = m_texts.insert(key, floatToStrF(value, format, precision, digits));
  }
  return *it;
}

int LabelCache::width(const QFont &font, const QString &text)
{
  const QString key = font.key() + QLatin1Char('\n') + text;
  auto it = m_widths.find(key);
  if (it == m_widths.end()) {
    if (m_widths.size() >= kLimit)
      m_widths.clear();
    it = m_widths.insert(key, QFontMetrics(font).horizontalAdvance(text));
  }
  return *it;
}

} // namespace Kelvo
