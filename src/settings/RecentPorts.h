#pragma once

#include <QString>
#include <QStringList>

// The serial-server ports (URLs) the window connected to, newest first, kept in config.ini
// (section ports, key recent) so that they are offered again in the port box.
class RecentPorts
{
public:
  static constexpr int kKept = 8;

  explicit RecentPorts(QString iniPath) : m_iniPath(std::move(iniPath)) {}

  QStringList load() const;
  // Puts url first (once); false when config.ini cannot be written.
  bool remember(const QString &url) const;

private:
  QString m_iniPath;
};
