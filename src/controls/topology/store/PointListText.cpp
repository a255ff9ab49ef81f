#include "controls/topology/store/PointListText.h"

namespace Kelvo {

namespace pointlist {

std::optional<QList<QPoint>> parse(QStringView text)
{
  QList<QPoint> points;
  const qsizetype n = text.size();
  qsizetype i = 0;
  auto skipBlanks = [&] {
    while (i < n && text[i].unicode() <= ' ')
      ++i;
  };
  // A decimal integer, blanks around it allowed; a leading "-" is its sign.
  auto number = [&](int *value) {
    skipBlanks();
    const qsizetype start = i;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
      ++i;
    const qsizetype digits = i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 0x80)
      ++i;
    if (i == digits)
      return false;
    bool ok = false;
    *value = text.mid(start, i - start).toInt(&ok);
    skipBlanks();
    return ok;
  };

  skipBlanks();
  if (i == n)
    return points;
  for (;;) {
    int x = 0, y = 0;
    if (!number(&x) || i >= n || text[i] != u':')
      return std::nullopt;
    ++i;
    if (!number(&y))
      return std::nullopt;
    points.append(QPoint(x, y));
    if (i == n)
      return points;
    if (text[i] != u'-')
      return std::nullopt;
    if (++i == n)
      return points; // a separator at the very end was always read as ending the list
  }
}

QString text(const QList<QPoint> &points)
{
  QString out;
  for (qsizetype k = 0; k < points.size(); ++k) {
    if (k > 0)
      out += u'-';
    out += QString::number(points[k].x()) + u':' + QString::number(points[k].y());
  }
  return out;
}

} // namespace pointlist

} // namespace Kelvo
