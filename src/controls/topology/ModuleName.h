#pragma once

#include <QString>

namespace Kelvo {

class CDeveModule;

// What a user reads for a device module: its type, its name and its ID, as far as it has them.
KELVO_CONTROLS_EXPORT QString moduleDisplayName(const CDeveModule *m);

} // namespace Kelvo
