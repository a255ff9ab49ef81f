#pragma once

#include <QString>

namespace Kelvo {

class CDeveModule;

// What a user reads for a device module: its kind, its name when it has one and its ID as
// the module shows it ("HV-7, DeviceID 1001").
KELVO_CONTROLS_EXPORT QString moduleDisplayName(const CDeveModule *m);

} // namespace Kelvo
