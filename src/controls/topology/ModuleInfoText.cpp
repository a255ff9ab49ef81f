/*
 * Turns a module's joined port and head records into text and reads such text back, and converts
 * hex text to a number. The writers put "-" between fields and "@" after each entry; the readers
 * split at the same signs, check every number through decimalField() and then use the index inside
 * the entry to choose the record to fill. A malformed number ends a read with an error, while a
 * well-formed entry with an index outside the records is only skipped and counted. The functions
 * share no state; results go into the caller's arrays.
 */
#include "controls/topology/ModuleInfoText.h"

#include "controls/topology/store/TopologyLog.h"

#include <QStringList>

namespace Kelvo {

namespace moduleinfo {

namespace {

// A texts shorter than this cannot hold one entry (the shortest valid one has 28 characters).
constexpr int kMinTextLength = 23;

QString flag(bool b)
{
  return b ? QStringLiteral("1") : QStringLiteral("0");
}

QStringList splitEntries(const QString &text)
{
  // "a@b@" splits into "a", "b" and an empty part, which is dropped. An empty entry in the middle,
  // as in "a@@b", stays and fails later for having too few fields.
  QStringList entries = text.split(QLatin1Char('@'));
  if (!entries.isEmpty() && entries.last().isEmpty())
    entries.removeLast(); // a text ending with "@" has no empty last entry
  return entries;
}

// Field `i` of `fields` read as a decimal integer; false with `error` set otherwise.
bool decimalField(const QStringList &fields, int i, const QString &entry, int &value,
                  QString &error)
{
  // Checked before the access, so a short entry becomes a parse error instead of an index out of
  // range.
  if (i >= fields.size()) {
    error = QStringLiteral("entry \"%1\" has too few fields").arg(entry);
    return false;
  }
  bool ok = false;
  value = fields[i].trimmed().toInt(&ok, 10);
  if (!ok) {
    error = QStringLiteral("field %1 of entry \"%2\" is not a decimal number").arg(i).arg(entry);
    return false;
  }
  return true;
}

} // namespace

// Ports that are not joined leave no trace in the text, and reading it back does not reset them.
// With no joined port the text is empty, which parseModInfoText() accepts as a valid text without
// entries.
QString modInfoText(const ModInfoArray &records)
{
  QString out;
  for (const DevModInfo &r : records) {
    if (!r.joined)
      continue;
    // One substitution pass: a line ID read from a file may itself hold "%1".
    out += QStringLiteral("%1-%2-%3-%4-%5-%6-%7@")
               .arg(r.lineID, QString::number(r.fromTag), QString::number(r.toTag),
                    QString::number(r.portIndex), QString::number(r.portType), flag(r.joined),
                    flag(r.isOrigin));
  }
  return out;
}

QString headInfoText(const HeadInfoArray &records)
{
  QString out;
  for (const HAccesHeadInfo &r : records) {
    if (!r.joined)
      continue;
    out += QStringLiteral("%1-%2-%3-%4-%5@")
               .arg(r.lineID, QString::number(r.lineIndex), QString::number(r.portType),
                    flag(r.joined), flag(r.isOrigin));
  }
  return out;
}

ParseResult parseModInfoText(const QString &text, ModInfoArray &records,
                             const std::function<void(int)> &portRead)
{
  ParseResult res;
  // A text that is too short is not an error: the result stays ok with no entries, and the records
  // are left as they were.
  if (text.trimmed().size() < kMinTextLength)
    return res;
  for (const QString &entry : splitEntries(text)) {
    const QStringList f = entry.split(QLatin1Char('-'));
    int p = 0;
    if (!decimalField(f, 3, entry, p, res.error)) {
      res.ok = false;
      break;
    }
    qCDebug(lcTopology).noquote() << "1 parseModInfo :   " + text;
    int values[5] = {};
    // Maps the five values to their fields; field 0 is the line ID and field 3 the port index,
    // read above. So values[2] is field 4, the port type.
    const int idx[5] = {1, 2, 4, 5, 6};
    bool good = true;
    // Stopping at the first bad field keeps its message in res.error. The record is written only
    // after all fields have been read, so a bad entry never leaves one half filled.
    for (int k = 0; k < 5 && good; ++k)
      good = decimalField(f, idx[k], entry, values[k], res.error);
    if (!good) {
      res.ok = false;
      break;
    }
    // Only indices inside the records are written; a foreign or damaged text could name
    // any number.
    if (p < 0 || p >= kModPortCount) {
      qCWarning(lcTopology) << "parseModInfo: port index" << p << "out of range, entry skipped";
      ++res.skipped;
      continue;
    }
    DevModInfo &r = records[p];
    r.portIndex = std::uint8_t(p);
    r.lineID = f[0];
    // The tags are stored as bytes, so only the low eight bits of a number are kept: 258 would
    // become 2.
    r.fromTag = std::uint8_t(values[0]);
    r.toTag = std::uint8_t(values[1]);
    r.portType = std::uint8_t(values[2]);
    r.joined = values[3] != 0;
    r.isOrigin = values[4] != 0;
    ++res.entries;
    // Called after the whole record is written, so the callback can read the new values of port p;
    // an empty function is allowed.
    if (portRead)
      portRead(p);
  }
  return res;
}

ParseResult parseHeadInfoText(const QString &text, HeadInfoArray &records)
{
  ParseResult res;
  // The shortest entry with a 15-digit line ID has 15 + 4 x 2 + 1 = 24 characters including its
  // "@", so it passes even without the closing sign.
  if (text.trimmed().size() < kMinTextLength)
    return res;
  for (const QString &entry : splitEntries(text)) {
    const QStringList f = entry.split(QLatin1Char('-'));
    int values[4] = {};
    const int idx[4] = {1, 2, 3, 4};
    bool good = true;
    for (int k = 0; k < 4 && good; ++k)
      good = decimalField(f, idx[k], entry, values[k], res.error);
    if (!good) {
      res.ok = false;
      break;
    }
    // Here field 1 chooses the record, whereas the port texts carry their index in field 3.
    const int c = values[0];
    if (c < 0 || c >= kHeadLineCount) {
      qCWarning(lcTopology) << "parseHeadInfo: line index" << c << "out of range, entry skipped";
      ++res.skipped;
      continue;
    }
    HAccesHeadInfo &r = records[c];
    r.lineID = f[0];
    r.lineIndex = c;
    r.portType = std::uint8_t(values[1]);
    r.joined = values[2] != 0;
    r.isOrigin = values[3] != 0;
    ++res.entries;
  }
  return res;
}

bool isHexText(const QString &text)
{
  const QString t = text.trimmed().toUpper();
  // Without this test an empty text would pass the loop below and count as hex.
  if (t.isEmpty())
    return false;
  for (QChar c : t)
    if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
          (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
      return false;
  return true;
}

// "1A" gives 1 x 16 + 10 = 26. "FFFFFFFF" also gives -1, the same as a text that is not hex, so a
// caller that must tell them apart asks isHexText() first.
int dtoHex(const QString &text)
{
  if (!isHexText(text))
    return -1;
  std::uint32_t v = 0; // wraps like the 32-bit sum it stands for
  for (QChar c : text.trimmed().toUpper()) {
    // Relies on isHexText() above: every character is 0-9 or A-F here, so d is between 0 and 15.
    const int d = c.isDigit() ? c.unicode() - '0' : c.unicode() - 'A' + 10;
    v = v * 16u + std::uint32_t(d);
  }
  return std::int32_t(v);
}

} // namespace moduleinfo

} // namespace Kelvo
