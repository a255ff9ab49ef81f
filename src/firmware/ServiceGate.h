#pragma once

#include "i18n/InfoLine.h"
#include "settings/DeviceSettings.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

// The one gate to the "Service only" update, for the window's firmware panel, `flash --service`
// and the Mender module alike: a password, typed or read from a file, opens it when it is the
// service password of the settings; otherwise the ordinary firmware update stays.
class ServiceGate
{
public:
  // The most of a password file that is read: its first line, up to this many bytes.
  static constexpr qint64 kMaxLineBytes = 4096;

  explicit ServiceGate(DeviceSettings settings);

  // True when the trimmed input is the service password.
  bool opens(const QString &entered) const;
  // What a refused password is told.
  static InfoLine refusedLine() { return InfoLine::translate("Cli", "Password is incorrect"); }
  static QString refusedText() { return refusedLine().text(); }

  // The password kept in a file: its first line, trimmed. nullopt, with why in `error`, when
  // the path is no regular file (a FIFO would block) or cannot be read.
  static std::optional<QString> readFile(const QString &path, QString *error);

private:
  DeviceSettings m_settings;
};
