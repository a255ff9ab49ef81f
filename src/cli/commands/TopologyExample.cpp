#include "cli/commands/TopologyExample.h"

#include <QRect>

using namespace Kelvo;

namespace topologyexample {

namespace {

// Fixed line IDs (yyMMddHHmmsszzz), so the example is the same file every time.
const QString kLink = QStringLiteral("250101120000000");
const QString kTw = QStringLiteral("250101120000001");

// TColor values (0x00BBGGRR) of the editor's line colours: link ports lime, Tw ports yellow.
constexpr qint32 kLime = 0x0000FF00;
constexpr qint32 kYellow = 0x0000FFFF;

// One port record of a mod info text: lineID-fromTag-toTag-portIndex-portType-1-isOrigin@.
QString port(const QString &lineID, int fromTag, int toTag, int portIndex, int portType,
             bool origin)
{
  return QStringLiteral("%1-%2-%3-%4-%5-1-%6@")
      .arg(lineID)
      .arg(fromTag)
      .arg(toTag)
      .arg(portIndex)
      .arg(portType)
      .arg(origin ? 1 : 0);
}

DevsmodInfo module(int id, int appID, QRect box, const char *name, const char *label, QString info)
{
  DevsmodInfo m;
  m.ModID = id;
  m.modLx = box.x();
  m.modLy = box.y();
  m.modWidth = box.width();
  m.modHeight = box.height();
  m.appID = appID;
  m.deviceID = id;
  m.lineNumOfHV7 = 0;
  m.txtFlag = 1;
  m.deviceName = QString::fromLatin1(name);
  m.labelTxt = QString::fromLatin1(label);
  m.DeviceInfo = std::move(info);
  return m;
}

TopologyLineRow line(const QString &id, qint32 color, int fromApp, int fromMod, int fromPort,
                     int toApp, int toMod, int toPort, int toPortType, const char *points)
{
  TopologyLineRow l;
  l.LineID = id;
  l.Linewidth = 1;
  l.LineColor = color;
  l.LineNumOfHV7 = 0;
  l.fromAppID = fromApp;
  l.fModID = fromMod;
  l.fportindex = fromPort;
  l.toAppID = toApp;
  l.tModID = toMod;
  l.jportindex = toPort;
  l.jportType = toPortType;
  l.isShow = 1;
  l.linePters = QString::fromLatin1(points);
  return l;
}

constexpr int kTolvex = 6;
constexpr int kZek480 = 9;

} // namespace

// Module IDs are their tags too, as the editor numbers the modules it places.
QList<DevsmodInfo> modules()
{
  return {
      module(1, kTolvex, {20, 20, 120, 230}, "Tolvex", "Stage", port(kLink, 1, 2, 1, 11, true)),
      module(2, kTolvex, {260, 20, 120, 230}, "Tolvex", "Hall",
             port(kLink, 1, 2, 0, 10, false) + port(kTw, 2, 3, 2, 21, true)),
      module(3, kZek480, {460, 220, 100, 70}, "ZEK480", "Bar", port(kTw, 2, 3, 0, 20, false)),
  };
}

// From the start port's LED to the end port's LED, in canvas coordinates.
QList<TopologyLineRow> lines()
{
  return {
      line(kLink, kLime, kTolvex, 1, 1, kTolvex, 2, 0, 10, "28:229-28:270-240:270-240:61-268:61"),
      line(kTw, kYellow, kTolvex, 2, 2, kZek480, 3, 0, 20, "369:205-420:205-420:260-469:260"),
  };
}

} // namespace topologyexample
