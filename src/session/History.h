#pragma once

#include "session/DataFolder.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

// One line of history.jsonl: an update, backup or restore by the window or the command line.
struct RunRecord
{
  QString program; // "kelvo-updater", "kelvo-cli"
  QString port;
  QString key; // the processor, see ProcessorKey.h
  QString job; // "update", "backup", "restore"
  QString image;
  qint64 size = -1;
  QString sha256;
  QString type;   // "Firmware", "Service only"
  QString result; // "ok", "failed", "interrupted", "cancelled"
  int lastBlock = -1;
  int lastSlot = -1;
  QString backupFile; // the presets saved before the update, or the file backed up or restored
  QString error;

  QJsonObject toJson(const QDateTime &when) const;
};

// The history of runs: one JSON object a line, appended, never rewritten.
namespace history {

// Appends one line; an empty text, or why it could not be written (naming the file).
QString append(const RunRecord &record, const QString &file = datafolder::historyFile());
QString appendJson(const QJsonObject &line, const QString &file);

struct ReadResult
{
  QList<QJsonObject> records; // oldest first
  int skipped = 0;            // lines that are not a JSON object, or too long
  QString error;              // the file is there but cannot be read
};

// Lines longer than this are not history and are skipped.
inline constexpr qsizetype kMaxLineBytes = 64 * 1024;

// The records for which `keep` holds (all without one), the last `last` of them when above 0.
ReadResult read(const QString &file = datafolder::historyFile(),
                const std::function<bool(const QJsonObject &)> &keep = {}, int last = -1);

// One line for a person: time, program, job, result, port, image or file, where it stopped.
QString describe(const QJsonObject &record);

} // namespace history
