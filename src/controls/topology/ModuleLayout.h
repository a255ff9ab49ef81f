#pragma once

#include "controls/common/TColor.h"

#include <QRect>
#include <QString>
#include <vector>

namespace Kelvo {

// The device families a module can stand for: module type by application code, port
// counts, port type codes, colour groups and the port LED layout of each type.
namespace modulelayout {

inline constexpr int kHeadAppID = 153; // a head module (laid out as type 0)

KELVO_CONTROLS_EXPORT int moduleType(int appID);
KELVO_CONTROLS_EXPORT int portCount(int moduleType);
KELVO_CONTROLS_EXPORT int portType(int moduleType, int index);
KELVO_CONTROLS_EXPORT int portColorGroup(int moduleType, int index);
// The type label text ("" for type 5, which has none).
KELVO_CONTROLS_EXPORT QString typeName(int moduleType);

// Where a port label goes relative to its LED.
enum class LabelKind {
  None,
  Port,    // transparent, font size 7
  Numbered // the number of the port, opaque, default font size
};

struct KELVO_CONTROLS_EXPORT LedSpec
{
  int tag;
  QRect rect; // in module coordinates
  TColor activeColor;
  int portType; // -1: not set on the LED
  QString label;
  int labelLeft; // in module coordinates
  LabelKind labelKind;
};

// The LEDs of a module of `moduleType` and size `module`, in creation order.
KELVO_CONTROLS_EXPORT std::vector<LedSpec> ledLayout(int moduleType, const QSize &module);

} // namespace modulelayout

} // namespace Kelvo
