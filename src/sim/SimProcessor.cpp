/*
 * Plays the processor's side of the protocol: a request frame comes in through handleFrame, and
 * the answers leave as reply signals, with notes for the trace. Requests act on the preset bank,
 * which is owned elsewhere, or on the loader state, which UPDREADY sets up and the UPDBLOCK frames
 * advance. Frames sent unasked arm a check that is settled either by the host's answer or by a
 * timer. A refused request gets a note but no reply, so the host sees silence.
 */
#include "sim/SimProcessor.h"

#include <QTimer>

#include "link/Commands.h"
#include "link/Frame.h"

namespace {

// Bytes 9 and 10 hold the code, high byte first: 00 AA is 170. The frame must have at least 11
// bytes. The quint8 casts keep a signed char such as AA from being widened to a negative number,
// which would spoil the high byte.
quint16 codeOf(const QByteArray &f)
{
  return quint16((quint8(f[9]) << 8) | quint8(f[10]));
}

QByteArray oneByte(int value)
{
  return QByteArray(1, char(value));
}

} // namespace

SimProcessor::SimProcessor(PresetBank *bank, QObject *parent) : QObject(parent), m_bank(bank) {}

// The slot number goes ahead of the body, the same layout PRESETPUT and MEMIMPORT are read with:
// slot at byte 11, body from byte 12.
QByteArray SimProcessor::presetFrame(quint16 code, int slot) const
{
  return buildFrame(code, oneByte(slot) + m_bank->body(slot));
}

void SimProcessor::handleFrame(const QByteArray &f)
{
  const quint16 code = codeOf(f);
  const int length = int(f.size());
  // A frame too short to hold a payload gives -1, which fails slotOk, so the cases below need no
  // length test of their own before using the slot.
  const int slot = length > 11 ? quint8(f[11]) : -1;
  const bool slotOk = slot >= 0 && slot < PresetBank::kSlots;
  auto refuse = [&](const QString &why) {
    emit note(QStringLiteral("request %1 refused: %2").arg(code).arg(why));
  };

  switch (code) {
  case USBTEST: emit reply(buildFrame(USBTEST, oneByte(0))); break;
  case PINRESET: {
    if (length != 18) {
      refuse(QStringLiteral("length %1").arg(length));
      break;
    }
    // The digits arrive as values 0 to 9, not as characters. A byte above 9 is left out, which
    // shortens the text: 01 02 0A 04 gives "124", and the size test then refuses it.
    QString pin;
    for (int i = 11; i < 15; ++i)
      if (quint8(f[i]) <= 9)
        pin += QChar(u'0' + quint8(f[i]));
    if (pin.size() != 4) {
      refuse(QStringLiteral("PIN digits out of range"));
      break;
    }
    // The bank changes before stateChanged, because the session saves it within that signal. The
    // reply comes last, so the save has been tried before the host hears of success.
    m_bank->setPin(pin);
    emit stateChanged();
    emit note(QStringLiteral("PIN is now %1").arg(pin));
    emit reply(buildFrame(PINRESET, oneByte(0)));
    break;
  }
  case UPDSTART:
    emit note(QStringLiteral("loader mode requested"));
    emit reply(buildFrame(UPDSTART));
    break;
  case UPDREADY: {
    if (length < 14) {
      refuse(QStringLiteral("no block count"));
      break;
    }
    // Starts afresh even in the middle of a transfer, dropping the blocks taken so far. The
    // request for block 0 follows at once, and the host's blocks are then pulled one by one.
    m_blockCount = quint8(f[11]);
    m_nextBlock = 0;
    m_image.clear();
    m_loading = m_blockCount > 0;
    emit note(QStringLiteral("loader ready for %1 blocks").arg(m_blockCount));
    emit reply(buildFrame(UPDREADY));
    emit reply(buildFrame(UPDBLOCK, oneByte(0)));
    if (!m_loading) {
      // A count of 0 announces nothing to take.
      emit reply(buildFrame(UPDDONE));
      emit firmwareComplete(m_image);
    }
    break;
  }
  case UPDBLOCK: handleLoaderBlock(f); break;
  case NAMELIST: emit reply(buildFrame(NAMELIST, m_bank->namesPayload())); break;
  case PRESETGET:
    if (!slotOk) {
      refuse(QStringLiteral("slot %1").arg(slot));
      break;
    }
    emit reply(presetFrame(PRESETGET, slot));
    break;
  case PRESETPUT:
  case MEMIMPORT:
    if (length != kPresetFrameLength || !slotOk) {
      refuse(QStringLiteral("length %1, slot %2").arg(length).arg(slot));
      break;
    }
    // The reply repeats the code of the request, which lets both commands share this case.
    m_bank->setBody(slot, f.mid(12, PresetBank::kBodySize));
    emit stateChanged();
    emit note(QStringLiteral("slot %1 written").arg(slot));
    emit reply(buildFrame(code, oneByte(slot)));
    break;
  case PRESETRESET:
    if (!slotOk) {
      refuse(QStringLiteral("slot %1").arg(slot));
      break;
    }
    // Resetting and renaming are not answered; only the note shows that they took effect.
    m_bank->reset(slot);
    emit stateChanged();
    emit note(QStringLiteral("slot %1 reset").arg(slot));
    break;
  case PRESETRENAME:
    if (length < 23 || !slotOk) {
      refuse(QStringLiteral("length %1, slot %2").arg(length).arg(slot));
      break;
    }
    m_bank->rename(slot, f.mid(12, PresetBank::kNameSize));
    emit stateChanged();
    emit note(QStringLiteral("slot %1 renamed").arg(slot));
    break;
  case MEMEXPORT:
    if (!slotOk) {
      refuse(QStringLiteral("slot %1").arg(slot));
      break;
    }
    // Sends one frame for each slot from the one asked for to the last, so asking for slot 0
    // exports the whole bank.
    for (int s = slot; s < PresetBank::kSlots; ++s)
      emit reply(presetFrame(MEMEXPORT, s));
    break;
  case ADDRANSWER:
  case SIGNOFF: checkAnswer(f); break;
  default: emit note(QStringLiteral("request %1 not known, ignored").arg(code));
  }
}

void SimProcessor::handleLoaderBlock(const QByteArray &f)
{
  if (!m_loading) {
    emit note(QStringLiteral("block outside a loader session ignored"));
    return;
  }
  // Sequence numbers run one ahead of the block index: block 0 carries 01 with complement FE, and
  // 01 xor FE is FF. The count fits one byte, so the wanted number lies between 1 and 255, and the
  // 0 put in for a short frame cannot match it.
  const quint8 wanted = quint8((m_nextBlock + 1) % 256);
  const quint8 sequence = f.size() > 12 ? quint8(f[11]) : 0;
  const quint8 complement = f.size() > 12 ? quint8(f[12]) : 0;
  if (f.size() != kBlockFrameLength || sequence != wanted ||
      quint8(sequence ^ complement) != 0xFF) {
    // Neither m_image nor m_nextBlock has changed, so the block sent again lands in the same
    // place. A repeat of a block already taken also ends here, as its sequence is one behind.
    emit note(QStringLiteral("bad block: length %1, sequence %2/%3, wanted block %4 (sequence %5)")
                  .arg(f.size())
                  .arg(sequence, 2, 16, QChar(u'0'))
                  .arg(complement, 2, 16, QChar(u'0'))
                  .arg(m_nextBlock)
                  .arg(wanted, 2, 16, QChar(u'0')));
    // Ask for the same block again.
    emit reply(buildFrame(UPDBLOCK, oneByte(m_nextBlock)));
    return;
  }
  m_image += f.mid(13, kFirmwareBlockSize);
  ++m_nextBlock;
  // Asking for the next index also confirms the block just taken. For three blocks the host is
  // asked for 0, 1 and 2, then gets 3 and UPDDONE.
  if (m_nextBlock < m_blockCount) {
    emit reply(buildFrame(UPDBLOCK, oneByte(m_nextBlock)));
    return;
  }
  m_loading = false;
  emit note(QStringLiteral("firmware complete: %1 blocks").arg(m_blockCount));
  emit reply(buildFrame(UPDBLOCK, oneByte(m_blockCount)));
  emit reply(buildFrame(UPDDONE));
  emit firmwareComplete(m_image);
}

void SimProcessor::sendGetAddr()
{
  emit reply(buildFrame(GETADDR));
  expect(Expect::AddrAnswer);
}

void SimProcessor::sendSignOff()
{
  emit reply(buildFrame(SIGNOFF));
  expect(Expect::SignOff);
}

void SimProcessor::sendQuiet()
{
  emit reply(buildFrame(kQuietCode));
  emit note(QStringLiteral("sent 170; no answer expected"));
}

// Only one check is pending at a time; a new one replaces the old. The serial keeps an old timer
// from failing a newer check: with GETADDR sent at 1 s and 2 s, the timer firing at 4 s finds
// serial 2 instead of 1 and does nothing.
void SimProcessor::expect(Expect what)
{
  m_expect = what;
  m_sentAt.start();
  const int serial = ++m_expectSerial;
  QTimer::singleShot(kAnswerWindowMs, this, [this, serial, what] {
    if (m_expect == what && m_expectSerial == serial) {
      m_expect = Expect::Nothing;
      emit note(QStringLiteral("check %1: FAILED, no answer within %2 ms")
                    .arg(what == Expect::AddrAnswer ? "ADDRANSWER" : "SIGNOFF")
                    .arg(kAnswerWindowMs));
    }
  });
}

void SimProcessor::checkAnswer(const QByteArray &f)
{
  const bool addr = codeOf(f) == ADDRANSWER;
  const Expect got = addr ? Expect::AddrAnswer : Expect::SignOff;
  // An answer nobody is waiting for is only noted, and a pending check of the other kind stays
  // armed.
  if (m_expect != got) {
    emit note(addr ? QStringLiteral("ADDRANSWER arrived unasked")
                   : QStringLiteral("host signed off"));
    return;
  }
  m_expect = Expect::Nothing;
  const qint64 ms = m_sentAt.elapsed();
  const QByteArray wanted = addr ? addrAnswerFrame() : buildFrame(SIGNOFF);
  // The host waits a second before its ADDRANSWER; a little scheduling slack is allowed.
  const bool timely = addr ? ms >= 950 : true;
  // The whole frame must match byte for byte. A correct ADDRANSWER after 900 ms still fails, and
  // the note then gives the time without "bytes differ".
  const bool ok = f == wanted && timely;
  emit note(QStringLiteral("check %1: %2 after %3 ms%4")
                .arg(addr ? "ADDRANSWER" : "SIGNOFF", ok ? "ok" : "FAILED")
                .arg(ms)
                .arg(f == wanted ? QString() : QStringLiteral(", bytes differ")));
}
