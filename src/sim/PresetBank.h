#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The simulated processor's memory: 16 preset bodies of 287 bytes and its PIN. A body's first
// 13 bytes are the slot's entry in the names list (9 name bytes, then 4 bytes of its own).
class PresetBank
{
public:
  static constexpr int kSlots = 16;
  static constexpr int kBodySize = 287;
  static constexpr int kNameEntrySize = 13;
  static constexpr int kNameSize = 9;

  PresetBank();

  // Factory content: recognisable names ("Lobby", "Bar", ...) and a pattern of slot * 16 + i.
  static QByteArray seededBody(int slot);
  static QString seededName(int slot);

  QByteArray body(int slot) const { return m_bodies[size_t(slot)]; }
  void setBody(int slot, const QByteArray &body);
  QByteArray nameEntry(int slot) const { return body(slot).left(kNameEntrySize); }
  // The 208 bytes of the names reply.
  QByteArray namesPayload() const;
  void rename(int slot, const QByteArray &nineNameBytes);
  void reset(int slot) { setBody(slot, seededBody(slot)); }

  QString pin() const { return m_pin; }
  void setPin(const QString &pin) { m_pin = pin; }

  // A JSON file of the bodies (hex) and the PIN; saving replaces the file in one step.
  bool load(const QString &path, QString *error);
  bool save(const QString &path, QString *error) const;

private:
  std::array<QByteArray, kSlots> m_bodies;
  QString m_pin = QStringLiteral("6874");
};
