#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>

namespace Kelvo {

// The records of a topology drawing: port and line records of a module, the lines of the
// canvas, the module rows the store writes, and the result of a port hit test.

// Connection record of one port of a module (always 24 per module).
struct DevModInfo
{
  std::uint8_t fromTag = 0;   // Tag of the module where the joined line starts
  std::uint8_t toTag = 0;     // Tag of the module where it ends
  std::uint8_t portIndex = 0; // the port index (the LED's tag)
  std::uint8_t portType = 0;  // port type code (10/11, 20/21, 0)
  bool joined = false;
  bool isOrigin = false; // the line starts here
  QString lineID;        // 15 decimal digits

  bool operator==(const DevModInfo &) const = default;
};

// Line record of a head module, one per line letter A..D.
struct HAccesHeadInfo
{
  bool isOrigin = false;
  bool joined = false;
  int lineIndex = 0;
  std::uint8_t portType = 0;
  QString lineID;

  bool operator==(const HAccesHeadInfo &) const = default;
};

inline constexpr int kModPortCount = 24;
inline constexpr int kHeadLineCount = 4;
using ModInfoArray = std::array<DevModInfo, kModPortCount>;
using HeadInfoArray = std::array<HAccesHeadInfo, kHeadLineCount>;

// The vertices of a line, in canvas coordinates.
using LineDoter = QList<QPoint>;

// One connection line; the field names are the line table's column names.
struct Liner
{
  std::uint8_t LineNumOfHV7 = 0; // line letter 0..3 (A..D)
  LineDoter points;              // stored as linePters
  QString LineID;
  int Linewidth = 1;
  std::uint32_t LineColor = 0; // a TColor, 0x00BBGGRR as the line table stores it
  bool isDotPre = false;
  bool isDotTail = false;
  int fromAppID = 0;
  int fModID = 0;
  int fportindex = 0;
  int toAppID = 0;
  int tModID = 0;
  int jportindex = 0;
  std::uint8_t jportType = 0;
  bool isShow = true;

  bool operator==(const Liner &) const = default;
};
using LineList = QList<Liner>;

// One module row of the store, in the module table's column order.
struct DevsmodInfo
{
  int ModID = 0;
  int modLx = 0;
  int modLy = 0;
  int modWidth = 0;
  int modHeight = 0;
  int appID = 0;
  int deviceID = 0;
  int lineNumOfHV7 = 0;
  int txtFlag = 0;
  QString deviceName;
  QString labelTxt;
  QString DeviceInfo; // mod info text
  QString headInfo;   // head info text

  bool operator==(const DevsmodInfo &) const = default;
};
using ModuleList = QList<DevsmodInfo>;

// Result of the port hit test; all zero when no port is hit.
struct PtInfo
{
  int appID = 0;
  int modID = 0;
  std::uint8_t modType = 0;
  std::uint8_t portIndex = 0;
  std::uint8_t portType = 0;
  bool isHit = false;
  bool isJoined = false;
  QPoint point; // the port's hit-test anchor

  bool operator==(const PtInfo &) const = default;
};

} // namespace Kelvo
