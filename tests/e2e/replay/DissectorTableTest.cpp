// The Lua dissector on every command code, every packet size from 0 to 40 bytes, both ways,
// with the stated length right, shorter than the packet (bytes after it) and longer (cut
// short): tshark shows each packet and no Lua error.
#include "link/Commands.h"
#include "link/Frame.h"

#include "support/ChildProcess.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

void put16(QByteArray &out, quint16 v)
{
  char b[2];
  qToLittleEndian(v, b);
  out.append(b, 2);
}

void put32(QByteArray &out, quint32 v)
{
  char b[4];
  qToLittleEndian(v, b);
  out.append(b, 4);
}

QByteArray block(quint32 type, QByteArray body)
{
  while (body.size() % 4)
    body.append('\0');
  QByteArray out;
  put32(out, type);
  put32(out, quint32(body.size() + 12));
  out += body;
  put32(out, quint32(body.size() + 12));
  return out;
}

// A capture of its own making, so that a packet of no bytes is among them.
class Capture
{
public:
  Capture()
  {
    QByteArray shb;
    put32(shb, 0x1A2B3C4D);
    put16(shb, 1);
    put16(shb, 0);
    put32(shb, 0xFFFFFFFF);
    put32(shb, 0xFFFFFFFF);
    m_bytes += block(0x0A0D0D0A, shb);
    QByteArray idb;
    put16(idb, 147); // USER0
    put16(idb, 0);
    put32(idb, 0);
    m_bytes += block(1, idb);
  }
  void add(const QByteArray &packet, bool outbound)
  {
    QByteArray epb;
    put32(epb, 0);
    put32(epb, 0);
    put32(epb, quint32(m_count++));
    put32(epb, quint32(packet.size()));
    put32(epb, quint32(packet.size()));
    epb += packet;
    while (epb.size() % 4)
      epb.append('\0');
    put16(epb, 2); // flags: the direction
    put16(epb, 4);
    put32(epb, outbound ? 2 : 1);
    put32(epb, 0);
    m_bytes += block(6, epb);
  }
  const QByteArray &bytes() const { return m_bytes; }
  int count() const { return m_count; }

private:
  QByteArray m_bytes;
  int m_count = 0;
};

TEST(DissectorTable, EveryCodeSizeAndDirectionDecodesWithoutALuaError)
{
  const QString tshark = QStandardPaths::findExecutable(QStringLiteral("tshark"));
  if (tshark.isEmpty())
    GTEST_SKIP() << "tshark is not installed (scripts/setup installs it)";
  const QList<quint16> codes = {PINRESET,    ADDRANSWER, PRESETGET, USBTEST,  PRESETPUT,
                                PRESETRESET, MEMEXPORT,  MEMIMPORT, NAMELIST, PRESETRENAME,
                                GETADDR,     kQuietCode, SIGNOFF,   UPDSTART, UPDREADY,
                                UPDBLOCK,    UPDDONE,    0,         99,       0xFFFF};
  Capture capture;
  int trailing = 0;
  for (const quint16 code : codes)
    for (int size = 0; size <= 40; ++size)
      for (const bool outbound : {true, false}) {
        // The stated length right: a whole frame of this size, or the start of one.
        const QByteArray whole = buildFrame(code, QByteArray(std::max(0, size - 13), '\x07'));
        capture.add(whole.left(size), outbound);
        // Stated as the shortest frame, with the rest after it.
        if (size > 13) {
          capture.add(buildFrame(code) + QByteArray(size - 13, '\x55'), outbound);
          ++trailing;
        }
        // Stated longer than the packet.
        capture.add(buildFrame(code, QByteArray(60, '\x07')).left(size), outbound);
      }
  QTemporaryDir dir;
  const QString file = dir.filePath("table.pcapng");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(capture.bytes()), capture.bytes().size());
  }
  QProcess t;
  childprocess::endWithTest(t);
  t.start(tshark, {"-X", "lua_script:" KELVO_SOURCE_DIR "/packaging/wireshark/kelvo.lua", "-r",
                   file, "-V"});
  ASSERT_TRUE(t.waitForFinished(120000));
  const QByteArray out = t.readAllStandardOutput();
  const QByteArray err = t.readAllStandardError();
  EXPECT_EQ(t.exitCode(), 0) << err.toStdString();
  EXPECT_FALSE(out.contains("Lua Error"))
      << out.mid(std::max<qsizetype>(0, out.indexOf("Lua Error") - 2000), 3000).toStdString();
  EXPECT_FALSE(err.contains("Lua Error")) << err.toStdString();
  EXPECT_EQ(out.count("Kelvo processor frame"), capture.count());
  EXPECT_EQ(out.count("Expert Info (Warning/Malformed): bytes after the frame's stated length"),
            trailing);
}

} // namespace
