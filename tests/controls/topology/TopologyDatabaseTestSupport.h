// Shared pieces of the topology database tests: sample rows, raw file access and stock tools.
#pragma once

#include "controls/topology/store/TopologyDatabase.h"

#include "support/ChildProcess.h"
#include "support/FileBytes.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace topologytest {

using namespace Kelvo;

// The store's own default, so a file made under it opens wherever no other passphrase was set.
inline const QByteArray kPassphrase = TopologyDatabase::kDefaultPassphrase;

// Every value follows from the index and `tag`, so two calls with the same arguments give equal
// rows and a test can compare what it read with a fresh list. `tag` changes the device name alone.
inline QList<DevsmodInfo> sampleModules(int count, const QString &tag = QStringLiteral("dev"))
{
  QList<DevsmodInfo> rows;
  for (int i = 0; i < count; ++i) {
    DevsmodInfo m;
    m.ModID = 100 + i;
    // Starts below zero: rows 0 to 3 lie at -40, -30, -20 and -10, so negative coordinates are
    // stored too.
    m.modLx = 10 * i - 40;
    m.modLy = 7 * i;
    m.modWidth = 120;
    m.modHeight = 80;
    m.appID = i % 17;
    m.deviceID = 3000 + i;
    m.lineNumOfHV7 = i % 4;
    m.txtFlag = 1;
    m.deviceName = QStringLiteral("%1-%2").arg(tag).arg(i);
    m.labelTxt = QStringLiteral("Zone %1 ü").arg(i);
    m.DeviceInfo = QStringLiteral("0:1:%1,1:0:0,2:1:%2").arg(i).arg(i + 1);
    m.headInfo = QStringLiteral("head %1").arg(i);
    rows << m;
  }
  return rows;
}

inline QList<TopologyLineRow> sampleLines(int count,
                                          const QString &idPrefix = QStringLiteral("2401"))
{
  QList<TopologyLineRow> rows;
  for (int i = 0; i < count; ++i) {
    TopologyLineRow l;
    // Pads the number so that prefix and number make 15 characters: "2401" and row 7 give
    // "240100000000007". The prefix has to stay shorter than 15.
    l.LineID = idPrefix + QStringLiteral("%1").arg(i, 15 - int(idPrefix.size()), 10, QChar('0'));
    l.Linewidth = 1 + i % 3;
    l.LineColor = i % 2 ? 0x0000FF00 : qint32(0xFF00000F); // lime, or a system colour
    l.isDotPre = i % 2;
    l.isDotTail = (i / 2) % 2;
    l.LineNumOfHV7 = i % 4;
    l.fromAppID = 80;
    // Line i runs from module 100 + i to the next one, the numbering of sampleModules, so n lines
    // chain n + 1 modules.
    l.fModID = 100 + i;
    l.fportindex = i % 8;
    l.toAppID = 5;
    l.tModID = 101 + i;
    l.jportindex = (i + 1) % 8;
    l.jportType = i % 2 ? 11 : 21;
    l.isShow = 1 - i % 2;
    l.linePters = TopologyDatabase::pointsText({{i, 40}, {80, -i}, {-3, 95}});
    rows << l;
  }
  return rows;
}

// The 32 key bytes as the stock tools take them: passphrase bytes, zero-padded, cut at 32.
inline QByteArray keyHex(const QByteArray &passphrase)
{
  QByteArray key = passphrase.left(32);
  // The cut above leaves at most 32 bytes, so this count is never negative and the result has 64
  // hex digits.
  key.append(32 - key.size(), '\0');
  return key.toHex();
}

// `ran` stays false, with exit code -1, when the program is not found, does not start or takes
// over 30 seconds. Check it before reading the other fields.
struct ToolResult
{
  bool ran = false;
  int exitCode = -1;
  QString out;
  QString err;
};

inline ToolResult runTool(const QString &program, const QStringList &args)
{
  ToolResult r;
  const QString exe = QStandardPaths::findExecutable(program);
  if (exe.isEmpty())
    return r;
  QProcess p;
  childprocess::endWithTest(p);
  p.start(exe, args);
  if (!p.waitForFinished(30000))
    return r;
  r.ran = true;
  r.exitCode = p.exitCode();
  r.out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  r.err = QString::fromUtf8(p.readAllStandardError()).trimmed();
  return r;
}

} // namespace topologytest
