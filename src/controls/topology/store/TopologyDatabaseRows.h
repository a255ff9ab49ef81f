// The rows of the topology database as plain values: one field per column, in column order.
// The canvas maps its modules and lines to these and back; the database reads and writes them.
#pragma once

#include "controls/topology/store/TopologyDatabaseSql.h"
#include "controls/topology/store/TopologyRecords.h" // DevsmodInfo, the module row

#include <QString>

namespace Kelvo {

// A row of the line table; booleans are 0 or 1, linePters is the point list text.
struct TopologyLineRow
{
  QString LineID;
  qint32 Linewidth = 1;
  qint32 LineColor = 0;
  qint32 isDotPre = 0;
  qint32 isDotTail = 0;
  qint32 LineNumOfHV7 = 0;
  qint32 fromAppID = 0;
  qint32 fModID = 0;
  qint32 fportindex = 0;
  qint32 toAppID = 0;
  qint32 tModID = 0;
  qint32 jportindex = 0;
  qint32 jportType = 0;
  qint32 isShow = 1;
  QString linePters;

  bool operator==(const TopologyLineRow &) const = default;
};

// The names of the two tables (the canvas's dp_lineTable and dp_moduleTable).
struct TopologyTableNames
{
  QString lineTable = QString::fromLatin1(topologysql::kDefaultLineTable.data(),
                                          qsizetype(topologysql::kDefaultLineTable.size()));
  QString moduleTable = QString::fromLatin1(topologysql::kDefaultModuleTable.data(),
                                            qsizetype(topologysql::kDefaultModuleTable.size()));
};

} // namespace Kelvo
