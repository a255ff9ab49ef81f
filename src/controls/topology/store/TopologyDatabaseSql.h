// The statements of the topology database, exactly as the file format has them. Plain C++
// (no Qt, no SQLite) so that tools linking another SQLite build can share them. Every
// function taking a table name expects one that TopologyDatabase::isPlainTableName accepted.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Kelvo {

namespace topologysql {

inline constexpr std::string_view kDefaultLineTable = "LineTable";
inline constexpr std::string_view kDefaultModuleTable = "DeviceModTable";

// SQLite keeps the text of a CREATE TABLE, from the table name on, in the schema. Spacing and
// letter case in these pieces therefore end up in the file, and tidying them changes what a
// comparison with the stored text sees.
inline constexpr std::string_view kCreateLineHead = "CREATE TABLE  ";
inline constexpr std::string_view kCreateLineOpen = " ( ";
// Each entry brings its own comma and the last one closes the parenthesis, so a new column goes
// before linePters. The defaults apply only when an insert leaves a column out; kInsertLine names
// all fifteen, so fromAppID gets the bound value, not 80. SQLite does not enforce the 16 in
// VARCHAR(16).
inline constexpr std::array<std::string_view, 15> kLineColumns = {
    "[LineID] VARCHAR(16) DEFAULT NULL UNIQUE NOT NULL PRIMARY KEY,",
    "[Linewidth] INTEGER DEFAULT 1 NULL,",
    "[LineColor] INTEGER DEFAULT 0 NULL,",
    "[isDotPre] BOOLEAN DEFAULT false NULL,",
    "[isDotTail] bOOLEAN DEFAULT false NULL,",
    "[LineNumOfHV7] INTEGER DEFAULT 1 NULL,",
    "[fromAppID] INTEGER DEFAULT 80  NULL,",
    "[fModID] INTEGER  NULL,",
    "[fportindex] INTEGER DEFAULT 0 NULL,",
    "[toAppID] INTEGER DEFAULT 0 NULL,",
    "[tModID] INTEGER DEFAULT 0 NULL,",
    "[jportindex] INTEGER DEFAULT 1 NULL,",
    "[jportType] INTEGER DEFAULT 2 NULL,",
    "[isShow] BOOLEAN DEFAULT true NULL,",
    "[linePters] TEXT DEFAULT NULL NULL )",
};

inline constexpr std::string_view kCreateModuleHead = "CREATE TABLE  ";
inline constexpr std::string_view kCreateModuleOpen = "  ( ";
// ModID is an INTEGER PRIMARY KEY, which SQLite treats as the rowid itself, so it holds only
// integers. LineID in the line table is a text key instead.
inline constexpr std::array<std::string_view, 13> kModuleColumns = {
    "[ModID] INTEGER DEFAULT 0 UNIQUE NOT NULL PRIMARY KEY,",
    "[modLx] INTEGER DEFAULT 0 NULL,",
    "[modLy] INTEGER DEFAULT 0 NULL,",
    "[modWidth] INTEGER DEFAULT 0 NULL,",
    "[modHeight] INTEGER DEFAULT 0 NULL,",
    "[appID] INTEGER DEFAULT 0 NULL,",
    "[deviceID] INTEGER DEFAULT 0 NULL,",
    "[lineNumOfHV7] INTEGER DEFAULT 0 NULL,",
    "[txtFlag] INTEGER DEFAULT 1 NULL,",
    "[deviceName] VARCHAR(20) DEFAULT NULL NULL,",
    "[labelTxt] nvARCHAR(20) DEFAULT NULL NULL,",
    "[DeviceInfo] TEXT DEFAULT NULL NULL,",
    "[headInfo] TEXT DEFAULT NULL NULL )",
};

// "if exists" lets the same drop run on a new file that has no tables yet.
inline constexpr std::string_view kDropHead = "drop table if exists  ";
inline constexpr std::string_view kDropTail = " ";

// "*" gives the columns in the order of the CREATE statement, so reading by index depends on the
// column arrays above. Without ORDER BY the row order is not guaranteed.
inline constexpr std::string_view kSelectAll = "select * from %s";

// Parameters are numbered from 1 in the order of the names: ModID is 1, headInfo is 13.
inline constexpr std::string_view kInsertModule = "insert into %s ( "
                                                  "ModID,modLx,modLy,"
                                                  "modWidth,modHeight,appID,"
                                                  "deviceID,lineNumOfHV7,txtFlag,deviceName,"
                                                  "labelTxt,DeviceInfo,headInfo ) "
                                                  "values(?,?,?,?,?,?,?,?,?,?,?,?,?)";

// LineID is parameter 1 and linePters is 15; moving a name here moves its binding too.
inline constexpr std::string_view kInsertLine = "insert into %s ( "
                                                "LineID,Linewidth,LineColor,"
                                                "isDotPre,isDotTail,LineNumOfHV7,"
                                                "fromAppID,fModID,fportindex,"
                                                "toAppID,tModID,jportindex,jportType,"
                                                "isShow,linePters) "
                                                "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

inline constexpr int kModuleColumnCount = int(kModuleColumns.size());
inline constexpr int kLineColumnCount = int(kLineColumns.size());

// "%s" in a statement pattern replaced by the table name.
inline std::string withTable(std::string_view pattern, std::string_view table)
{
  // SQL cannot bind a table name as a parameter, so it is pasted in as text, unquoted. Only the
  // first "%s" is replaced, and a pattern without one comes back unchanged.
  std::string out(pattern);
  const auto at = out.find("%s");
  if (at != std::string::npos)
    out.replace(at, 2, table);
  return out;
}

inline std::string createLineTable(std::string_view table)
{
  std::string out =
      std::string(kCreateLineHead) + std::string(table) + std::string(kCreateLineOpen);
  // No separator is added: the result runs "CREATE TABLE  LineTable ( [LineID] VARCHAR(16) ...
  // PRIMARY KEY,[Linewidth] INTEGER ...".
  for (auto c : kLineColumns)
    out += c;
  return out;
}

inline std::string createModuleTable(std::string_view table)
{
  std::string out =
      std::string(kCreateModuleHead) + std::string(table) + std::string(kCreateModuleOpen);
  for (auto c : kModuleColumns)
    out += c;
  return out;
}

inline std::string dropTable(std::string_view table)
{
  return std::string(kDropHead) + std::string(table) + std::string(kDropTail);
}

} // namespace topologysql

} // namespace Kelvo
