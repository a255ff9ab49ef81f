#pragma once

#include "controls/plotting/PlotTypes.h"

#include <QFont>
#include <QHash>
#include <QString>

namespace Kelvo {

// Label texts by value and format, and their widths by font and text: the plot's layout
// measures the same few hundred labels on every pass. Bounded: it starts afresh when full.
class KELVO_CONTROLS_EXPORT LabelCache
{
public:
  QString text(double value, plot::TStringFloatFormat format, int precision, int digits);
  int width(const QFont &font, const QString &text);

private:
  struct TextKey
  {
    double value;
    int format, precision, digits;
    bool operator==(const TextKey &) const = default;
  };
  friend size_t qHash(const TextKey &k, size_t seed)
  {
    return qHashMulti(seed, k.value, k.format, k.precision, k.digits);
  }

  static constexpr qsizetype kLimit = 8192;
  QHash<TextKey, QString> m_texts;
  QHash<QString, int> m_widths; // by font key and text
};

} // namespace Kelvo
