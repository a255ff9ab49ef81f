/*
 * Holds 16 name entries and 16 raw preset frames in two arrays that are filled separately and not
 * compared with each other. Frames arrive singly, under the slot they carry, or all at once by
 * position; the getters return copies, empty for a slot out of range. Storing tests only sizes and
 * slots, so a caller that needs header and checksum verified runs presetframe::isPresetFrame()
 * first.
 */
#include "presets/CData.h"

#include "link/DebugLog.h"
#include "link/Frame.h"
#include "presets/TextHelpers.h"

#include <cstring>

TCoreData::TCoreData(QObject *parent) : QObject(parent)
{
  clearPresetNames();
}

void TCoreData::clearPresetNames()
{
  for (auto &e : presetNames)
    e.fill(0);
}

QString TCoreData::presetLabel(int slot, bool withNumber) const
{
  if (slot < 0 || slot >= PresetCount)
    return {};
  QString name = bytesToText(presetNames[slot].data(), NameSize);
  // A zero byte ends the visible name.
  const qsizetype nul = name.indexOf(QChar(0));
  if (nul >= 0)
    name.truncate(nul);
  return withNumber ? presetNumberText(slot) + name : name;
}

void TCoreData::setPresetName(int slot, const QString &name)
{
  if (slot < 0 || slot >= PresetCount)
    return;
  // Clears all 13 bytes, as the copy is given only the 9 of the name; nothing of the earlier entry
  // stays behind it.
  presetNames[slot].fill(0);
  copyPaddedText(presetNames[slot].data(), name, NameSize);
}

bool TCoreData::storePresetNames(const QByteArray &frame)
{
  if (frame.size() < NamesReplyMin)
    return false;
  for (int i = 0; i < PresetCount; ++i)
    for (int j = 0; j < NameEntrySize; ++j) {
      // Slot 2 starts at 11 + 13 * 2 = 37; the last byte read is 218, within the 221 demanded
      // above.
      const char b = frame[11 + NameEntrySize * i + j];
      presetNames[i][j] = b;
      debugText(lcPresets(), QString::fromLatin1(QByteArray(1, b).toHex().toUpper()));
    }
  return true;
}

bool TCoreData::storePresetBlock(const QByteArray &frame)
{
  if (frame.size() < BlockSize)
    return false;
  const int slot = presetframe::slotOf(frame);
  if (slot < 0 || slot >= PresetCount)
    return false;
  std::memcpy(presetBlocks[slot].data(), frame.constData(), BlockSize);
  return true;
}

QByteArray TCoreData::nameEntry(int slot) const
{
  if (slot < 0 || slot >= PresetCount)
    return {};
  return QByteArray(presetNames[slot].data(), NameEntrySize);
}

QByteArray TCoreData::block(int slot) const
{
  if (slot < 0 || slot >= PresetCount)
    return {};
  return QByteArray(presetBlocks[slot].data(), BlockSize);
}

QByteArray TCoreData::allBlocks() const
{
  // Slots never filled come out as 301 zero bytes, so the 4816-byte size does not show that all
  // presets were received.
  QByteArray out;
  out.reserve(PresetCount * BlockSize);
  for (const auto &b : presetBlocks)
    out.append(b.data(), BlockSize);
  return out;
}

bool TCoreData::setAllBlocks(const QByteArray &blocks)
{
  if (blocks.size() != PresetCount * BlockSize)
    return false;
  // Block i goes to slot i by position; its slot byte is not read, unlike in storePresetBlock().
  for (int i = 0; i < PresetCount; ++i)
    std::memcpy(presetBlocks[i].data(), blocks.constData() + i * BlockSize, BlockSize);
  return true;
}
