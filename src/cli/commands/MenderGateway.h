#pragma once

// What the Update Module knows of its gateway: the processors listed in the gateway file and
// where it keeps the images it committed, the preset backups and the records of a deployment.

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The gateway file: one port a line (a device path such as /dev/ttyUSB0 or
// /dev/serial/by-id/NAME, rfc2217://HOST:PORT or socket://HOST:PORT), '#' starts a comment,
// and two settings for "Service only" updates, which an artifact never carries:
//   service-password-file = PATH   its first line is the service password
//   settings = PATH                the config.ini holding the password's hash
struct MenderGateway
{
  QStringList ports;
  QString servicePasswordFile; // empty: the gateway takes no "Service only" update
  QString settingsFile;        // empty: the standard config.ini

  static std::optional<MenderGateway> parse(const QByteArray &text, QString *error);
  // A file that is missing, unreadable or lists no processor is an error.
  static std::optional<MenderGateway> read(const QString &path, QString *error);
  // $KELVO_MENDER_CONF, else /etc/kelvo/mender-processors.
  static QString configPath();
};

// The module's state folder ($KELVO_MENDER_STATE, else /var/lib/kelvo-mender):
//   processors/KEY/image.bin, image.json  the image each processor was last committed with
//   deployment/                           what Download and ArtifactInstall leave until Cleanup
//   last-flash-report.json                the flash report of the last deployment
//   last-failure.json                     each processor's state after the last failed one
class MenderStore
{
public:
  struct Committed
  {
    QString imagePath;
    QString sha256;
    QString artifact;
    bool service = false; // committed by a "Service only" update
  };

  explicit MenderStore(QString root) : m_root(std::move(root)) {}
  // $KELVO_MENDER_STATE, else /var/lib/kelvo-mender.
  static QString standardRoot();
  // A folder name for a port: readable, and told apart from any other port by a hash.
  static QString processorKey(const QString &port);

  QString root() const { return m_root; }
  QString processorDir(const QString &port) const;
  QString deploymentDir() const;
  QString deploymentFile(const QString &name) const;
  QString backupFile(const QString &port) const;
  QString failureRecord() const;

  // The image this processor was last committed with, when its bytes still match the record;
  // otherwise nothing, and why.
  std::optional<Committed> committed(const QString &port, QString *why) const;
  // Records the image as the processor's committed one, each file replaced atomically.
  bool commit(const QString &port, const QString &imagePath, const QJsonObject &record,
              QString *error) const;

private:
  QString m_root;
};

namespace menderjson {
// A JSON object from a file; false with the reason when missing or not an object.
bool read(const QString &path, QJsonObject *object, QString *error);
// Writes the object atomically.
bool write(const QString &path, const QJsonObject &object, QString *error);
} // namespace menderjson

// A short, printable excerpt of text read from outside (a gateway line, the meta-data) for a
// message: control characters as \xNN, cut after `chars` characters.
QString menderExcerpt(const QString &text, int chars = 60);

// `path` is a folder of its own under the module's state folder, made when missing: no part
// of it below `root` is a symbolic link, so nothing is written elsewhere through one.
bool menderRealFolder(const QString &root, const QString &path, QString *error);

// SHA-256 of a file's bytes, lower-case hex; empty when it cannot be read.
QString menderFileSha256(const QString &path);
