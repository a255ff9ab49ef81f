/*
 * Stores runs as one compact JSON object per line and reads them back, filtered and cut to the
 * latest. Writing goes from a RunRecord through toJson() to appendJson(), while read() hands back
 * plain JSON objects that describe() turns into text. Damaged lines are counted and passed over,
 * so one bad line does not hide the rest.
 */
#include "session/History.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <deque>

QJsonObject RunRecord::toJson(const QDateTime &when) const
{
  QJsonObject o{{"time", when.toUTC().toString(Qt::ISODateWithMs)},
                {"program", program},
                {"port", port},
                {"key", key},
                {"job", job},
                {"result", result}};
  // Empty texts are left out, so a missing name means there was nothing to record.
  auto text = [&o](const char *name, const QString &value) {
    if (!value.isEmpty())
      o.insert(QLatin1String(name), value);
  };
  text("image", image);
  // Zero is a real value and is written; only the default -1 counts as unknown. The block and slot
  // below follow the same rule.
  if (size >= 0)
    o.insert("size", size);
  text("sha256", sha256);
  text("type", type);
  if (lastBlock >= 0)
    o.insert("lastBlock", lastBlock);
  if (lastSlot >= 0)
    o.insert("lastSlot", lastSlot);
  text("backupFile", backupFile);
  text("error", error);
  return o;
}

namespace history {

QString append(const RunRecord &record, const QString &file)
{
  return appendJson(record.toJson(QDateTime::currentDateTimeUtc()), file);
}

QString appendJson(const QJsonObject &line, const QString &file)
{
  const QString shown = QDir::toNativeSeparators(file);
  const QFileInfo info(file);
  // A FIFO or a device would block or swallow the line.
  if (info.exists() && !info.isFile())
    return QStringLiteral("%1 is not a regular file").arg(shown);
  // Makes the missing parent folders too, as the first run may find none; mkpath also succeeds
  // when they exist.
  if (!QDir().mkpath(info.absolutePath()))
    return QStringLiteral("cannot make the folder of %1").arg(shown);
  QFile f(file);
  // One write of the whole line to a file opened for appending: lines of two programs writing
  // at once do not mix.
  const QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
  // The flush pushes the buffered bytes out, so a full disk is reported here and not lost when the
  // file closes.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append) || f.write(bytes) != bytes.size() ||
      !f.flush())
    return QStringLiteral("cannot write %1: %2").arg(shown, f.errorString());
  return {};
}

ReadResult read(const QString &file, const std::function<bool(const QJsonObject &)> &keep, int last)
{
  ReadResult r;
  const QFileInfo info(file);
  // No file yet means no runs: an empty result without an error.
  if (!info.exists())
    return r;
  if (!info.isFile()) {
    r.error = QStringLiteral("%1 is not a regular file").arg(QDir::toNativeSeparators(file));
    return r;
  }
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) {
    r.error =
        QStringLiteral("cannot read %1: %2").arg(QDir::toNativeSeparators(file), f.errorString());
    return r;
  }
  std::deque<QJsonObject> kept;
  while (!f.atEnd()) {
    // At most kMaxLineBytes: a line that has not ended by then is not one of ours.
    QByteArray line = f.readLine(kMaxLineBytes + 1);
    // A last line without its newline is still parsed, since the file has ended; only a line cut
    // by the length limit goes in here.
    if (!line.endsWith('\n') && !f.atEnd()) {
      // The rest of an overlong line is skipped with it.
      while (!f.atEnd() && !line.endsWith('\n'))
        line = f.readLine(kMaxLineBytes + 1);
      ++r.skipped;
      continue;
    }
    if (line.trimmed().isEmpty())
      continue;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
      ++r.skipped;
      continue;
    }
    const QJsonObject o = doc.object();
    // Records turned down by the filter are not counted as skipped.
    if (keep && !keep(o))
      continue;
    kept.push_back(o);
    // Drops the oldest as it goes, so memory holds no more than the limit: with last = 2, a third
    // record pushes out the first.
    if (last > 0 && qsizetype(kept.size()) > last)
      kept.pop_front();
  }
  r.records = QList<QJsonObject>(kept.begin(), kept.end());
  return r;
}

QString describe(const QJsonObject &o)
{
  // A missing name or a value that is not a string gives an empty text.
  auto text = [&o](const char *name) { return o.value(QLatin1String(name)).toString(); };
  QStringList parts{text("time"), text("program"), text("job"), text("result"), text("port")};
  if (!text("image").isEmpty())
    parts << text("image") +
                 (text("type").isEmpty() ? QString() : QStringLiteral(" (%1)").arg(text("type")));
  // Tested by presence, not value, because block 0 is a valid place to stop.
  if (o.contains(QLatin1String("lastBlock")))
    parts << QStringLiteral("block %1").arg(o.value(QLatin1String("lastBlock")).toInt());
  if (o.contains(QLatin1String("lastSlot")))
    parts << QStringLiteral("slot %1").arg(o.value(QLatin1String("lastSlot")).toInt());
  if (!text("backupFile").isEmpty())
    parts << QStringLiteral("presets: ") + text("backupFile");
  if (!text("error").isEmpty())
    parts << text("error");
  // Empty parts would otherwise leave doubled gaps in the line.
  parts.removeAll(QString());
  return parts.join(QStringLiteral("  "));
}

} // namespace history
