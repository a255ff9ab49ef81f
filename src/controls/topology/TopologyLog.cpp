/*
 * Defines the logging category by which topology messages can be filtered.
 */
#include "controls/topology/TopologyLog.h"

Q_LOGGING_CATEGORY(lcTopology, "kelvo.controls.topology")
