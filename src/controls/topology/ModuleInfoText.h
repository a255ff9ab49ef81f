#pragma once

#include "controls/topology/store/TopologyRecords.h"

#include <QString>
#include <functional>

namespace Kelvo {

// The texts in which a module's port records and head records are stored, and the hex
// helpers of the device ID. Plain functions: no widget needed.
namespace moduleinfo {

// Outcome of reading a text. Entries read before an error stay written.
struct KELVO_CONTROLS_EXPORT ParseResult
{
  bool ok = true;
  QString error;   // why the parse stopped (empty when ok)
  int entries = 0; // entries applied
  int skipped = 0; // entries naming a port or line outside the records
};

// lineID-fromTag-toTag-portIndex-portType-1-isOrigin@ per joined port, in index order.
KELVO_CONTROLS_EXPORT QString modInfoText(const ModInfoArray &records);
// lineID-lineIndex-portType-1-isOrigin@ per joined head record.
KELVO_CONTROLS_EXPORT QString headInfoText(const HeadInfoArray &records);

// Reads a mod info text into `records` (records not named keep their contents);
// `portRead` runs for every port written.
KELVO_CONTROLS_EXPORT ParseResult parseModInfoText(const QString &text, ModInfoArray &records,
                                                   const std::function<void(int)> &portRead = {});
KELVO_CONTROLS_EXPORT ParseResult parseHeadInfoText(const QString &text, HeadInfoArray &records);

// Trimmed, non-empty, digits and A-F only (either case).
KELVO_CONTROLS_EXPORT bool isHexText(const QString &text);
// Value of a hex text as a 32-bit signed integer (wrapping), or -1 for a text that is not one.
KELVO_CONTROLS_EXPORT int dtoHex(const QString &text);

} // namespace moduleinfo

} // namespace Kelvo
