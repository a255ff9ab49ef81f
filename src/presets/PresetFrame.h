#pragma once

#include <QByteArray>
#include <QString>

// One Global Preset as it travels: a complete 301-byte device frame with its slot at offset 11.
namespace presetframe {

constexpr int PresetCount = 16;
constexpr int FrameSize = 301;
constexpr int SlotOffset = 11;

// True when `frame` is a preset frame that may be sent to the processor: 301 bytes starting
// 01 20 03 01 2D, ending in 0x40, naming slot 0..15, with the checksum it carries. Otherwise
// `why` says what is wrong.
bool isPresetFrame(const QByteArray &frame, QString *why = nullptr);

// The slot byte of a preset frame, or -1 when the frame is too short to hold one.
int slotOf(const QByteArray &frame);

// A copy of a stored preset frame ready to send under `code`: the command code rewritten
// (both bytes for 17, only the low byte for 20) and the checksum recomputed; byte 300 and
// every other byte travel as stored.
QByteArray recode(const QByteArray &frame, quint8 code);

// Percentage shown for the reply of `slot` in a backup or restore run.
int progressPercent(int slot);

} // namespace presetframe
