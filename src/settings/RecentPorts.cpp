/*
 * Keeps a short most-recent-first list of port URLs in the ini file. load() filters what it reads,
 * and remember() rebuilds the list from load(), so entries that were filtered out vanish from the
 * file at the next write.
 */
#include "settings/RecentPorts.h"

#include "files/FileCheck.h"
#include "link/NetworkPortName.h"
#include "settings/ConfigLocation.h"

#include <QSettings>

namespace {
const QString kKey = QStringLiteral("ports/recent");
}

QStringList RecentPorts::load() const
{
  if (m_iniPath.isEmpty() || !filecheck::checkInput(m_iniPath, {}).isEmpty())
    return {};
  const QSettings ini(m_iniPath, QSettings::IniFormat);
  QStringList urls;
  // Only names that still parse: the file may have been edited by hand.
  for (const QString &entry : ini.value(kKey).toStringList())
    if (NetworkPortName::parse(entry) && !urls.contains(entry.trimmed()) && urls.size() < kKept)
      urls << entry.trimmed();
  return urls;
}

bool RecentPorts::remember(const QString &url) const
{
  if (m_iniPath.isEmpty())
    return false;
  QStringList urls = load();
  // Removing before prepending moves a known URL to the front without duplicating it.
  urls.removeAll(url);
  urls.prepend(url);
  // Eight kept entries plus a new one make nine; the oldest, at the end, goes.
  while (urls.size() > kKept)
    urls.removeLast();
  if (!ConfigLocation::makeFolderFor(m_iniPath))
    return false;
  QSettings ini(m_iniPath, QSettings::IniFormat);
  ini.setValue(kKey, urls);
  ini.sync();
  return ini.status() == QSettings::NoError;
}
