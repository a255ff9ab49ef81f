// The rows of the topology database as plain values: one field per column, in column order.
// The canvas maps its modules and lines to these and back; the database reads and writes them.
#pragma once

#include "controls/topology/TopologyDatabaseSql.h"

#include <QString>

// A row of the module table.
struct DevsmodInfo
{
  qint32 ModID = 0;
  qint32 modLx = 0;
  qint32 modLy = 0;
  qint32 modWidth = 0;
  qint32 modHeight = 0;
  qint32 appID = 0;
  qint32 deviceID = 0;
  qint32 lineNumOfHV7 = 0;
  qint32 txtFlag = 0;
  QString deviceName;
  QString labelTxt;
  QString DeviceInfo;
  QString headInfo;

  bool operator==(const DevsmodInfo &) const = default;
};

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
