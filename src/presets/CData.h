#pragma once

#include "presets/PresetFrame.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <array>

// The preset store: the last name table and the 16 preset frames received from the processor
// or read from an all-presets file, kept for the whole run.
class TCoreData : public QObject
{
  Q_OBJECT

public:
  static constexpr int PresetCount = presetframe::PresetCount;
  static constexpr int NameEntrySize = 13;
  static constexpr int NameSize = 9;
  static constexpr int BlockSize = presetframe::FrameSize;
  static constexpr int NamesReplyMin = 11 + PresetCount * NameEntrySize + 2;

  explicit TCoreData(QObject *parent = nullptr);

  void clearPresetNames();
  QString presetLabel(int slot, bool withNumber) const;
  void setPresetName(int slot, const QString &name);
  // Takes the name table of a names reply; false (store unchanged) when it is too short.
  bool storePresetNames(const QByteArray &frame);
  // Stores a preset frame under the slot it names; false when it names no slot 0..15 or is
  // too short to be a preset frame.
  bool storePresetBlock(const QByteArray &frame);

  QByteArray nameEntry(int slot) const;
  QByteArray block(int slot) const;
  QByteArray allBlocks() const;
  // Replaces all 16 blocks from one 4816-byte region; false (unchanged) for any other size.
  bool setAllBlocks(const QByteArray &blocks);

private:
  std::array<std::array<char, NameEntrySize>, PresetCount> presetNames{};
  std::array<std::array<char, BlockSize>, PresetCount> presetBlocks{};
};
