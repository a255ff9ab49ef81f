#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The frame envelope shared by both directions: 01 20 03, big-endian total length, address
// word, two id bytes, big-endian command code, payload, XOR checksum, terminator 0x40.

constexpr int kFrameHeaderSize = 11;
constexpr int kMinFrameLength = 13;
constexpr int kMaxFrameLength = 65535;
constexpr quint8 kFrameTerminator = 0x40;
constexpr int kPresetFrameLength = 301;
constexpr int kFirmwareBlockSize = 1024;
constexpr int kBlockFrameLength = kMinFrameLength + 2 + kFirmwareBlockSize; // 1039

// Header bytes 7 and 8 of frames built at run time; zero for the whole run.
struct FrameIds
{
  quint8 id1 = 0;
  quint8 id2 = 0;
};

// A sealed frame with address word 00 02. Empty when the payload would overflow the length.
QByteArray buildFrame(quint16 code, QByteArrayView payload = {}, FrameIds ids = {});
// Writes the checksum of a complete frame at length - 2.
void sealFrame(QByteArray &frame);
// XOR of every byte of a complete frame except the checksum byte at length - 2.
quint8 frameChecksum(QByteArrayView frame);
// Each byte as two upper-case hex digits, the separator after (or before) each byte.
QString hexText(QByteArrayView bytes, const QString &separator, bool separatorFirst = false);

// Length field (offsets 3-4) and command code (offsets 9-10) of a frame of 11 bytes or more.
int frameLength(QByteArrayView frame);
quint16 frameCode(QByteArrayView frame);

// The constant frames.
QByteArray addrAnswerFrame();
QByteArray usbTestFrame();
// PINRESET with the four digits of the PIN as values 0-9; empty when the PIN is not 4 digits.
QByteArray pinResetFrame(const QString &defaultPin);

// UPDREADY carrying the low 8 bits of the block count.
QByteArray updReadyFrame(int blockCount, FrameIds ids = {});
// UPDBLOCK for block k: sequence (k + 1) mod 256, its complement, the 1024 data bytes
// (a shorter block is padded with zero bytes, as the block table fills its last block).
QByteArray updBlockFrame(int blockIndex, QByteArrayView block, FrameIds ids = {});
