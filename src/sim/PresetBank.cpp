/*
 * Holds the simulated preset memory and its JSON form. The bodies are the single store: names are
 * cut from their first bytes and written back into them, so a rename and a body change cannot
 * disagree. Every body must stay exactly kBodySize long, which the setters and load() enforce by
 * refusing other sizes.
 */
#include "sim/PresetBank.h"

#include "sim/SaveWhole.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "link/LinkSettings.h"

namespace {
// Each name must fit in kNameSize characters: leftJustified() below pads but does not cut, so a
// longer one would make the seeded body grow.
const char *const kSeedNames[PresetBank::kSlots] = {
    "Lobby", "Bar",    "Hall A", "Hall B", "Stage",  "Foyer", "Meeting", "Chapel",
    "Gym",   "Office", "Studio", "Cafe",   "Garden", "Pool",  "Patio",   "Night"};
}

PresetBank::PresetBank()
{
  for (int s = 0; s < kSlots; ++s)
    m_bodies[size_t(s)] = seededBody(s);
}

QString PresetBank::seededName(int slot)
{
  // The slot is not checked; callers must pass 0 to kSlots - 1.
  return QString::fromLatin1(kSeedNames[slot]);
}

QByteArray PresetBank::seededBody(int slot)
{
  QByteArray body(kBodySize, '\0');
  // The low half of each byte repeats every 16 bytes and the high half is the slot: slot 3, byte
  // 18 gives 3 * 16 + 2 = 50. The name entry then overwrites the first 13 bytes.
  for (int i = 0; i < kBodySize; ++i)
    body[i] = char(slot * 16 + i % 16);
  QByteArray name = QByteArray(kSeedNames[slot]).leftJustified(kNameSize, ' ');
  body.replace(0, kNameSize, name);
  // Four bytes of the processor's own after the name.
  body[9] = 'K';
  body[10] = char(slot);
  body[11] = char(0x5A);
  // The slot's complement, cut to one byte: slot 3 gives 0xFC.
  body[12] = char(~slot);
  return body;
}

void PresetBank::setBody(int slot, const QByteArray &body)
{
  // A bad slot or size is ignored without a report, leaving the old body in place.
  if (slot < 0 || slot >= kSlots || body.size() != kBodySize)
    return;
  m_bodies[size_t(slot)] = body;
}

QByteArray PresetBank::namesPayload() const
{
  QByteArray names;
  for (int s = 0; s < kSlots; ++s)
    names += nameEntry(s);
  return names;
}

void PresetBank::rename(int slot, const QByteArray &nineNameBytes)
{
  // Shorter names must come padded: replacing nine bytes by fewer would shorten the body and shift
  // all that follows.
  if (slot < 0 || slot >= kSlots || nineNameBytes.size() != kNameSize)
    return;
  m_bodies[size_t(slot)].replace(0, kNameSize, nineNameBytes);
}

bool PresetBank::load(const QString &path, QString *error)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QCoreApplication::translate("kelvo-sim", "cannot read %1: %2")
                 .arg(path, file.errorString());
    return false;
  }
  QJsonParseError parseError;
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
  if (doc.isNull()) {
    *error = QStringLiteral("%1: %2").arg(path, parseError.errorString());
    return false;
  }
  const QJsonArray presets = doc.object().value("presets").toArray();
  const QString pin = doc.object().value("pin").toString();
  // A missing or mistyped "presets" reads as an empty array and a missing "pin" as an empty
  // string, so both end here.
  if (presets.size() != kSlots || !isValidPin(pin)) {
    *error =
        QCoreApplication::translate("kelvo-sim", "%1: expected 16 presets and a four-digit pin")
            .arg(path);
    return false;
  }
  // Collected aside and taken over only when all slots are good, so a failed load leaves bodies
  // and PIN as they were.
  std::array<QByteArray, kSlots> bodies;
  for (int s = 0; s < kSlots; ++s) {
    bodies[size_t(s)] =
        QByteArray::fromHex(presets[s].toObject().value("body").toString().toLatin1());
    // fromHex() skips characters that are not hex digits, so damaged text shows up as a wrong
    // length: 287 bytes need 574 digits.
    if (bodies[size_t(s)].size() != kBodySize) {
      *error = QCoreApplication::translate("kelvo-sim", "%1: preset %2 is not %3 bytes")
                   .arg(path)
                   .arg(s)
                   .arg(kBodySize);
      return false;
    }
  }
  m_bodies = bodies;
  m_pin = pin;
  return true;
}

bool PresetBank::save(const QString &path, QString *error) const
{
  QJsonArray presets;
  for (int s = 0; s < kSlots; ++s) {
    QJsonObject preset;
    // For the reader as well: load() goes by position in the array and does not look at this
    // number.
    preset["slot"] = s;
    // The name only as a reading aid; the body is what counts.
    preset["name"] = QString::fromLatin1(nameEntry(s).left(kNameSize)).trimmed();
    preset["body"] = QString::fromLatin1(m_bodies[size_t(s)].toHex());
    presets.append(preset);
  }
  QJsonObject root;
  root["pin"] = m_pin;
  root["presets"] = presets;
  return saveWhole(path, QJsonDocument(root).toJson(), error);
}
