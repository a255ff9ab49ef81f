#include "controls/topology/store/TopologyLog.h"

namespace Kelvo {

// Off by default; enable with QT_LOGGING_RULES="kelvo.controls.topology.debug=true".
Q_LOGGING_CATEGORY(lcTopology, "kelvo.controls.topology", QtInfoMsg)

} // namespace Kelvo
