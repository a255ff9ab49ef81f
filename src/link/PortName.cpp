/*
 * Checks a port's name for emptiness, then control characters, then, for URLs alone, whether it
 * parses; the first problem found is returned.
 */
#include "link/PortName.h"

#include "link/NetworkPortName.h"

#include <algorithm>

QString portNameProblem(const QString &name)
{
  if (name.isEmpty())
    return QStringLiteral("a port needs a name");
  const auto control = std::find_if(
      name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
  // Positions count from 1: "a", tab, "b" reports 0x09 at character 2.
  if (control != name.end())
    return QStringLiteral("a port's name holds no control character (0x%1 at character %2)")
        .arg(control->unicode(), 2, 16, QLatin1Char('0'))
        .arg(control - name.begin() + 1);
  QString why;
  if (NetworkPortName::isUrl(name) && !NetworkPortName::parse(name, &why))
    return why;
  return {};
}
