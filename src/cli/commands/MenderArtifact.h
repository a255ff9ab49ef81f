#pragma once

// The artifact Mender hands the Update Module in FILES_DIR: its header (meta-data, name) and
// its payload, which Mender streams through FIFOs: stream-next names each file in turn and
// streams/NAME carries its bytes.

#include <QString>

class MenderArtifact
{
public:
  enum class Type { Firmware, Service };

  // Past these a header file is no header of ours.
  static constexpr qint64 kMaxMetaBytes = 64 * 1024;
  static constexpr qint64 kMaxNameBytes = 4 * 1024;

  explicit MenderArtifact(QString filesDir) : m_dir(std::move(filesDir)) {}

  // header/meta-data: absent, empty or null (firmware), or exactly {"type": "firmware"} or
  // {"type": "service"}; anything else is refused with the reason.
  bool readType(Type *type, QString *error) const;
  // header/artifact_name, trimmed; empty when there is none.
  QString name() const;

  // Takes the payload's one file into `imagePath`, a file made new (never through a symbolic
  // link, never over a file that is there). Every wait on Mender's streams ends at once on a
  // signal; `*stopped` says so.
  bool takeImage(const QString &imagePath, QString *imageName, QString *error, bool *stopped) const;

  // tmp/kelvo-deployment-id: which deployment folder this payload made, written once as a new
  // file in a real folder (not a link).
  bool writeMark(const QString &id, QString *error) const;
  QString mark() const;

private:
  QString path(const QString &name) const;

  QString m_dir;
};
