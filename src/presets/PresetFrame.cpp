/*
 * Validates a preset frame, reads its slot and rewrites its command code for sending.
 * isPresetFrame() tests the size first, which keeps the fixed offsets after it in range. recode()
 * judges nothing and seals whatever it is given with a fresh checksum, so damage has to be found
 * by isPresetFrame() beforehand.
 */
#include "presets/PresetFrame.h"

#include "link/Commands.h"
#include "link/DebugLog.h"
#include "link/Frame.h"
#include "presets/TextHelpers.h"

namespace presetframe {

bool isPresetFrame(const QByteArray &frame, QString *why)
{
  auto fail = [why](const QString &text) {
    if (why)
      *why = text;
    return false;
  };
  if (frame.size() != FrameSize)
    return fail(
        QStringLiteral("a preset frame is %1 bytes, not %2").arg(FrameSize).arg(frame.size()));
  static const QByteArray header("\x01\x20\x03\x01\x2D", 5);
  if (!frame.startsWith(header))
    return fail(QStringLiteral("the frame does not begin with a preset frame header"));
  if (quint8(frame[FrameSize - 1]) != 0x40)
    return fail(QStringLiteral("the frame does not end with its terminator"));
  // Read as unsigned, so a byte of 0x80 or more becomes 128 or above and is refused, not taken for
  // a negative slot.
  const int slot = quint8(frame[SlotOffset]);
  if (slot >= PresetCount)
    return fail(QStringLiteral("the frame names slot %1, not one of 0 to 15").arg(slot));
  // The frame is kept as the processor sent it, so its checksum shows any damage since.
  if (frameChecksum(frame) != quint8(frame[FrameSize - 2]))
    return fail(QStringLiteral("its checksum is wrong (carried %1, computed %2): the preset "
                               "was damaged")
                    .arg(quint8(frame[FrameSize - 2]), 2, 16, QChar(u'0'))
                    .arg(frameChecksum(frame), 2, 16, QChar(u'0')));
  return true;
}

int slotOf(const QByteArray &frame)
{
  return frame.size() > SlotOffset ? quint8(frame[SlotOffset]) : -1;
}

QByteArray recode(const QByteArray &frame, quint8 code)
{
  // Exactly 301 bytes whatever came in, cut or zero-filled, so the writes to bytes 9 and 10 stay
  // in range.
  QByteArray out = frame.left(FrameSize);
  out.resize(FrameSize, '\0');
  // Command 17 gets both code bytes; 20 keeps its stored high byte (0 in every reply 19).
  if (code == PRESETPUT)
    out[9] = 0;
  out[10] = char(code);
  // Last, because the checksum must match the new code.
  sealFrame(out);
  return out;
}

int progressPercent(int slot)
{
  // 0.0625 is 1/16: slot 0 gives 6 (6.25 cut off), slot 7 gives 50 and slot 15 gives 100.
  return int((slot + 1) * 0.0625 * 100);
}

} // namespace presetframe
