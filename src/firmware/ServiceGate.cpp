/*
 * Turns an entered password into a yes or no by handing it to ServicePassword with the settings,
 * and fetches a password from the first line of a file.
 */
#include "firmware/ServiceGate.h"

#include "firmware/ServicePassword.h"

#include <QFile>
#include <QFileInfo>

ServiceGate::ServiceGate(DeviceSettings settings) : m_settings(std::move(settings)) {}

bool ServiceGate::opens(const QString &entered) const
{
  return ServicePassword(m_settings).check(entered);
}

std::optional<QString> ServiceGate::readFile(const QString &path, QString *error)
{
  // isFile() follows symbolic links, so a link to a regular file passes.
  if (!QFileInfo(path).isFile()) {
    *error = QStringLiteral("it is not a regular file");
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = file.errorString();
    return std::nullopt;
  }
  return QString::fromUtf8(file.readLine(kMaxLineBytes)).trimmed();
}
