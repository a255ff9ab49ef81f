/*
 * Turns trace records into text lines and back. Writing joins an escaped port, a direction word
 * and the content into a body, before which format() puts the time; parse() takes off the time and
 * leaves the rest to parseBody(). Both directions rest on the same rule: a port field holds no
 * blank and never equals a direction word, so the words can be told apart by position. Reading
 * sorts text into trace lines, other text and damaged trace lines.
 */
#include "link/TraceLine.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace {

const QLatin1StringView kTx("tx");
const QLatin1StringView kRx("rx");
const QLatin1StringView kNote("note");

// The match is exact and in lower case: "TX" is no direction.
std::optional<TraceLine::Kind> kindOf(QStringView word)
{
  if (word == kTx)
    return TraceLine::Kind::Tx;
  if (word == kRx)
    return TraceLine::Kind::Rx;
  if (word == kNote)
    return TraceLine::Kind::Note;
  return std::nullopt;
}

// The first word of `text` and what follows the one blank after it.
std::pair<QStringView, QStringView> firstWord(QStringView text)
{
  // Just one blank is taken off, so further blanks stay at the front of the rest and a note keeps
  // its indentation.
  const qsizetype blank = text.indexOf(u' ');
  if (blank < 0)
    return {text, {}};
  return {text.first(blank), text.sliced(blank + 1)};
}

// Gives 0 to 15, or -1 for anything else; lower case is read too, though the writer uses upper
// case.
int hexDigit(QChar c)
{
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9')
    return u - '0';
  if (u >= 'A' && u <= 'F')
    return u - 'A' + 10;
  if (u >= 'a' && u <= 'f')
    return u - 'a' + 10;
  return -1;
}

} // namespace

QString TraceLine::portField(const QString &port)
{
  if (port.isEmpty())
    return QStringLiteral("-");
  QByteArray escaped;
  for (const char c : port.toUtf8()) {
    const quint8 b = quint8(c);
    // "COM 1" becomes "COM%201". Bytes from 0x80 up are kept, so UTF-8 sequences stay whole.
    if (b <= 0x20 || b == 0x7F || b == '%')
      escaped += QByteArray("%") + QByteArray::number(b, 16).rightJustified(2, '0').toUpper();
    else
      escaped += c;
  }
  // A port called "tx" is written "%74x"; otherwise parseBody() would take it for the direction of
  // a line without a port.
  if (escaped == "tx" || escaped == "rx" || escaped == "note" || escaped == "-")
    escaped =
        QByteArray("%") + QByteArray::number(quint8(escaped[0]), 16).toUpper() + escaped.mid(1);
  return QString::fromUtf8(escaped);
}

QByteArray TraceLine::portBytesFromField(QStringView field, bool *ok)
{
  if (ok)
    *ok = true;
  if (field == u"-")
    return {};
  QByteArray bytes;
  const QByteArray utf8 = field.toUtf8();
  bytes.reserve(utf8.size());
  for (qsizetype i = 0; i < utf8.size(); ++i) {
    if (utf8[i] != '%') {
      bytes += utf8[i];
      continue;
    }
    // Both digits must lie inside the field: a "%4" at its end is refused, not read past.
    const int high = i + 2 < utf8.size() ? hexDigit(QChar(utf8[i + 1])) : -1;
    const int low = i + 2 < utf8.size() ? hexDigit(QChar(utf8[i + 2])) : -1;
    if (high < 0 || low < 0) {
      if (ok)
        *ok = false;
      return {};
    }
    // "%2D" gives 2 * 16 + 13 = 45, the character "-".
    bytes += char(high * 16 + low);
    i += 2;
  }
  return bytes;
}

QString TraceLine::portFromField(QStringView field, bool *ok)
{
  return QString::fromUtf8(portBytesFromField(field, ok));
}

QLatin1StringView TraceLine::kindName(Kind kind)
{
  switch (kind) {
  case Kind::Tx: return kTx;
  case Kind::Rx: return kRx;
  case Kind::Note: break;
  }
  return kNote;
}

QString TraceLine::frameBody(const QString &port, Kind kind, QByteArrayView bytes)
{
  return portField(port) + u' ' + kindName(kind) + u' ' +
         QString::fromLatin1(bytes.toByteArray().toHex(' ').toUpper());
}

QString TraceLine::noteBody(const QString &port, const QString &text)
{
  // One note, one line.
  QString flat = text;
  // Real line ends would split the note into lines that parse() could not join; reading does not
  // turn the two characters back.
  flat.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
  return portField(port) + u' ' + kNote + u' ' + flat;
}

QString TraceLine::format(qint64 ms, const QString &body)
{
  // The body goes in last, so a "%20" in its port field is not taken for a place marker.
  return QStringLiteral("%1 %2").arg(ms, 7).arg(body);
}

QString TraceLine::toText() const
{
  return format(ms, isFrame() ? frameBody(port, kind, bytes) : noteBody(port, text));
}

TraceParse TraceLine::parse(QStringView text)
{
  while (!text.isEmpty() && text.front() == u' ')
    text = text.sliced(1);
  while (!text.isEmpty() && (text.back() == u'\n' || text.back() == u'\r'))
    text.chop(1);
  const auto [number, body] = firstWord(text);
  bool ok = false;
  const qint64 ms = number.toLongLong(&ok);
  // toLongLong() accepts a leading plus, which format() does not write, so such text is not taken
  // as a trace line.
  if (!ok || ms < 0 || number.front() == u'+') {
    // Digits alone that do not fit are a time out of range, not other text: a frame is never
    // dropped unsaid.
    const bool digits = !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) {
      return c >= u'0' && c <= u'9';
    });
    // Only a valid body makes this a damaged trace line: "99999999999999999999 COM1 tx 01" is
    // Malformed, while the same number before ordinary words is NotTrace.
    if (!digits || !parseBody(body).ok())
      return {};
    TraceParse result;
    result.status = TraceParse::Status::Malformed;
    result.error = QStringLiteral("the time %1 is out of range (at most %2 ms)")
                       .arg(number.left(24))
                       .arg(std::numeric_limits<qint64>::max());
    return result;
  }
  return parseBody(body, ms);
}

// Looks for the direction in the first word, then in the second. For "COM1 tx 01 20" the first is
// no direction, so it becomes the port, "tx" the kind and "01 20" the bytes. The status starts as
// NotTrace and stays so if neither word fits.
TraceParse TraceLine::parseBody(QStringView body, qint64 ms)
{
  TraceParse result;
  TraceLine &line = result.line;
  line.ms = ms;
  auto [first, rest] = firstWord(body);
  if (const auto kind = kindOf(first)) {
    // Written before ports were named.
    line.kind = *kind;
  } else {
    const auto [second, after] = firstWord(rest);
    const auto kind2 = kindOf(second);
    if (!kind2)
      return result;
    bool portOk = false;
    line.portBytes = portBytesFromField(first, &portOk);
    line.port = QString::fromUtf8(line.portBytes);
    line.kind = *kind2;
    // Checked only once a direction is found, so that other text with a stray "%" is not reported
    // as damaged.
    if (!portOk) {
      result.status = TraceParse::Status::Malformed;
      result.error = QStringLiteral("the port \"%1\" is not escaped as %XX").arg(first.left(64));
      return result;
    }
    rest = after;
  }
  if (line.kind == Kind::Note) {
    line.text = rest.toString();
    result.status = TraceParse::Status::Line;
    return result;
  }
  // Pairs of hex digits with blanks between, read in place: a line of a megabyte makes one
  // byte array, not a list of its words.
  QByteArray bytes;
  // Each byte takes three characters except the last: "01 20 FF" has 8, and 8 / 3 + 1 = 3.
  bytes.reserve(rest.size() / 3 + 1);
  for (qsizetype i = 0; i < rest.size();) {
    if (rest[i] == u' ') {
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < rest.size() && rest[end] != u' ')
      ++end;
    const QStringView pair = rest.sliced(i, end - i);
    // A word of any other length is refused whole, so "012" is an error and not the byte 01.
    const int high = pair.size() == 2 ? hexDigit(pair[0]) : -1;
    const int low = pair.size() == 2 ? hexDigit(pair[1]) : -1;
    if (high < 0 || low < 0) {
      result.status = TraceParse::Status::Malformed;
      result.error = QStringLiteral("\"%1\" is not a byte in hex").arg(pair.left(16));
      return result;
    }
    bytes += char(high * 16 + low);
    i = end;
  }
  // A frame cut off after its direction is reported, whereas a note may be empty.
  if (bytes.isEmpty()) {
    result.status = TraceParse::Status::Malformed;
    result.error = QStringLiteral("a %1 line without bytes").arg(kindName(line.kind));
    return result;
  }
  line.bytes = bytes;
  result.status = TraceParse::Status::Line;
  return result;
}
