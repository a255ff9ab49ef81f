#pragma once

#include "controls/topology/store/TopologyDatabaseRows.h"

#include <QList>

// A small drawing to try the topology tools and the editor with: two Tolvex processors joined
// by their link (In/Out) and a ZEK480 on the second one's Tw9 port, each end of each line
// recorded in its module as the editor records a line drawn by hand.
namespace topologyexample {

QList<Kelvo::DevsmodInfo> modules();
QList<Kelvo::TopologyLineRow> lines();

} // namespace topologyexample
