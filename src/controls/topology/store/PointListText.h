// The point list text of a line row: "x:y" pairs joined by "-", e.g. "12:40-80:40-80:95".
#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

namespace Kelvo {

namespace pointlist {

// A "-" that starts a number (at the start, after ":" or after a separating "-") is its sign.
// Empty text gives no points; nullopt when the text is not such a list.
std::optional<QList<QPoint>> parse(QStringView text);
QString text(const QList<QPoint> &points);

} // namespace pointlist

} // namespace Kelvo
