// The canvas's store operations: its modules and lines as rows of the encrypted database.
#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"
#include "controls/topology/store/TopologyDatabase.h"
#include "controls/topology/store/TopologyLog.h"

#include <QSettings>

#include <sqlite3.h>

namespace Kelvo {

namespace {

// The points come in separately because their text may be unreadable; the caller parses it first
// and decides what a failure means. Integer flags become true for any nonzero value.
Liner lineFromRow(const TopologyLineRow &row, const LineDoter &points)
{
  Liner l;
  l.LineNumOfHV7 = quint8(row.LineNumOfHV7);
  l.points = points;
  l.LineID = row.LineID;
  l.Linewidth = row.Linewidth;
  // Undoes the signed cast of lineRow(): a colour 0xFF000005 is held in the row as -16777211 and
  // gets its bits back here.
  l.LineColor = TColor(row.LineColor);
  l.isDotPre = row.isDotPre != 0;
  l.isDotTail = row.isDotTail != 0;
  l.fromAppID = row.fromAppID;
  l.fModID = row.fModID;
  l.fportindex = row.fportindex;
  l.toAppID = row.toAppID;
  l.tModID = row.tModID;
  l.jportindex = row.jportindex;
  l.jportType = quint8(row.jportType);
  l.isShow = row.isShow != 0;
  return l;
}

} // namespace

// The counterpart of lineFromRow(): a field added to one must be added to the other, or it is lost
// between saving and loading. The points travel as a single text in linePters.
TopologyLineRow CLineDrawer::lineRow(const Liner &line)
{
  TopologyLineRow r;
  r.LineID = line.LineID;
  r.Linewidth = line.Linewidth;
  r.LineColor = qint32(line.LineColor); // system colours (0xFF0000xx) keep their bits
  r.isDotPre = line.isDotPre ? 1 : 0;
  r.isDotTail = line.isDotTail ? 1 : 0;
  r.LineNumOfHV7 = line.LineNumOfHV7;
  r.fromAppID = line.fromAppID;
  r.fModID = line.fModID;
  r.fportindex = line.fportindex;
  r.toAppID = line.toAppID;
  r.tModID = line.tModID;
  r.jportindex = line.jportindex;
  r.jportType = line.jportType;
  r.isShow = line.isShow ? 1 : 0;
  r.linePters = TopologyDatabase::pointsText(line.points);
  return r;
}

// An unreadable text and a text without points can both come back as an empty list; a caller that
// must tell them apart has to pass `ok`.
LineDoter CLineDrawer::fetchPoints(const QString &text, bool *ok)
{
  const auto points = TopologyDatabase::fetchPoints(text);
  if (ok)
    *ok = points.has_value();
  return points.value_or(LineDoter());
}

// --- helpers

QByteArray CLineDrawer::passphrase() const
{
  // A passphrase set on this canvas takes precedence; the application settings are read only when
  // none is set.
  return m_passphrase ? *m_passphrase : TopologyDatabase::passphraseSetting(QSettings());
}

// The result is false in every case, so callers can write `return storeFailed(...)` or `ok ||
// storeFailed(...)`. The shown text is kept in m_storeError for the caller, while the log gets the
// English one; `warn` false keeps the reason but logs nothing here.
bool CLineDrawer::storeFailed(const StoreText &why, bool warn)
{
  m_storeError = why.shown;
  if (warn)
    qCWarning(lcTopology).noquote() << "topology store:" << why.english;
  return false;
}

// Names come from properties a host may set from anywhere; they never reach a statement
// unless they are plain identifiers.
bool CLineDrawer::refuseTableName(const QString &table)
{
  // Mind the sense of the result: false lets the caller go on, true means the name was refused and
  // the error text is already set.
  if (TopologyDatabase::isPlainTableName(table))
    return false;
  storeFailed(StoreText::in("Kelvo::CLineDrawer",
                            QT_TRANSLATE_NOOP(
                                "Kelvo::CLineDrawer",
                                "\"%1\" is not a plain table name (letters, digits and _ only)"))
                  .arg(table));
  return true;
}

// Every store operation comes through here after its table names have passed refuseTableName(). On
// failure m_storeError holds the reason, so the caller only has to return.
bool CLineDrawer::openStore(TopologyDatabase &db, bool forReading)
{
  m_storeError.clear();
  // The layer checks the passphrase against the file before SQLite may write to it, so a
  // wrong one or a foreign file fails here with the file untouched. Reading never writes: a
  // missing file is not created, and a journal left by an interrupted save is not rolled back.
  const auto mode =
      forReading ? TopologyDatabase::Mode::ReadOnly : TopologyDatabase::Mode::ReadWriteCreate;
  if (!db.open(m_databaseFile, passphrase(), mode)) {
    qCDebug(lcTopology, "Can't open or create database:");
    return storeFailed(db.error());
  }
  // The hook gets the opened database before the calling operation uses it.
  if (m_storeHook)
    m_storeHook(db);
  return true;
}

// --- writing

bool CLineDrawer::creatDB()
{
  m_storeError.clear();
  // The check stands before openStore(), so a refused name means the database file is not even
  // opened or created.
  if (refuseTableName(dp_lineTable) || refuseTableName(dp_moduleTable))
    return false;
  TopologyDatabase db;
  if (!openStore(db))
    return false;
  TopologyTableNames names{dp_lineTable, dp_moduleTable};
  return db.createTables(names) || storeFailed(db.error());
}

// Opens the store for this one row. A null module gives false with an empty error text, as no
// store operation was tried.
bool CLineDrawer::saveModuleInfoToFile(CDeveModule *m)
{
  m_storeError.clear();
  if (!m)
    return false;
  const DevsmodInfo row = moduleRow(m);
  modules.append(row);
  if (refuseTableName(dp_moduleTable))
    return false;
  TopologyDatabase db;
  if (!openStore(db))
    return false;
  // The row's own success or error text is the trace; the reason is kept for the caller.
  return db.insertModule(dp_moduleTable, row) || storeFailed(db.error(), false);
}

bool CLineDrawer::saveModuleInfo()
{
  bool all = true;
  QString firstError;
  for (CDeveModule *m : deviceModules()) {
    // The save stands left of the && so that it also runs for the modules after a failure; only
    // the first failure is recorded.
    if (!saveModuleInfoToFile(m) && firstError.isEmpty()) {
      all = false;
      firstError = m_storeError;
    }
  }
  // Each save clears m_storeError, so a later success would wipe out an earlier reason; the first
  // one is put back at the end.
  m_storeError = firstError;
  return all;
}

bool CLineDrawer::saveLineInfoToFile(const Liner &line)
{
  m_storeError.clear();
  if (refuseTableName(dp_lineTable))
    return false;
  TopologyDatabase db;
  if (!openStore(db))
    return false;
  return db.insertLine(dp_lineTable, lineRow(line)) || storeFailed(db.error(), false);
}

// Modules go first, then the lines, each row through its own opening of the store. A failed row
// does not stop the others, so part of the drawing may be stored when this returns false;
// saveModLineInfo() saves in one transaction instead.
bool CLineDrawer::saveLineInfo()
{
  bool all = saveModuleInfo();
  QString firstError = m_storeError;
  // The loop runs over its own copy, so a change to `lines` on the way, for instance from the
  // store hook, cannot disturb it.
  const LineList copy = lines;
  for (const Liner &line : copy) {
    // `all` is already false when a module failed, so the module's error is kept and line errors
    // do not replace it.
    if (!saveLineInfoToFile(line) && all) {
      all = false;
      firstError = m_storeError;
    }
  }
  m_storeError = firstError;
  return all;
}

bool CLineDrawer::saveModLineInfo()
{
  m_storeError.clear();
  ModuleList moduleRows;
  for (CDeveModule *m : deviceModules())
    moduleRows.append(moduleRow(m));
  modules.append(moduleRows);
  // The rows are built completely before the store is opened, so the transaction works on a fixed
  // picture of the canvas.
  QList<TopologyLineRow> lineRows;
  lineRows.reserve(lines.size());
  for (const Liner &line : lines)
    lineRows.append(lineRow(line));

  if (refuseTableName(dp_lineTable) || refuseTableName(dp_moduleTable))
    return false;
  TopologyDatabase db;
  if (!openStore(db))
    return false;
  // One connection, one transaction: a save that breaks off (disk full, I/O error) is rolled
  // back and leaves the drawing that was stored before.
  TopologyDatabase::SaveReport report;
  if (!db.saveAll(TopologyTableNames{dp_lineTable, dp_moduleTable}, moduleRows, lineRows, &report))
    return storeFailed(db.error());
  // saveAll() can succeed and still leave out rows whose key was taken. The caller gets false
  // then, with the skipped keys named in the error text.
  if (!report.skipped.isEmpty())
    return storeFailed(
        StoreText::in("Kelvo::CLineDrawer",
                      QT_TRANSLATE_NOOP("Kelvo::CLineDrawer", "not stored, key already taken: %1"))
            .arg(report.skipped.join(QStringLiteral(", "))),
        false);
  return true;
}

// --- reading

int CLineDrawer::readModuleInfoFromDB()
{
  // Unlike its bool neighbours this returns SQLite codes, where success is zero: compare with
  // SQLITE_OK. A refused name gives SQLITE_MISUSE, a failed open SQLITE_CANTOPEN, and a failed
  // check or read SQLITE_ERROR.
  m_storeError.clear();
  if (refuseTableName(dp_moduleTable))
    return SQLITE_MISUSE;
  TopologyDatabase db;
  if (!openStore(db, true))
    return SQLITE_CANTOPEN;
  // Both tables are named in the check although only the modules are read here; the || chain skips
  // the read when the check fails.
  if (!db.checkDrawing(TopologyTableNames{dp_lineTable, dp_moduleTable}) ||
      !db.readModules(dp_moduleTable, modules)) {
    storeFailed(db.error());
    return SQLITE_ERROR;
  }
  return SQLITE_OK;
}

// Adds the stored lines to those already in `lines`. The result is also false when only some lines
// were left out, so false does not mean that nothing was loaded.
bool CLineDrawer::readLineInfo()
{
  m_storeError.clear();
  if (refuseTableName(dp_lineTable))
    return false;
  TopologyDatabase db;
  if (!openStore(db, true))
    return false;
  QList<TopologyLineRow> rows;
  if (!db.checkDrawing(TopologyTableNames{dp_lineTable, dp_moduleTable}) ||
      !db.readLines(dp_lineTable, rows))
    return storeFailed(db.error());
  // All rows are in memory now, so the database need not stay open while the point lists are
  // parsed.
  db.close();

  QStringList unreadable;
  for (const TopologyLineRow &row : std::as_const(rows)) {
    bool ok = false;
    const LineDoter points = fetchPoints(row.linePters, &ok);
    if (!ok) {
      // One bad point list costs that line only; the rest of the drawing still loads.
      qCWarning(lcTopology).noquote()
          << QStringLiteral("line %1: point list \"%2\" cannot be read; line left out")
                 .arg(row.LineID, row.linePters);
      unreadable << row.LineID;
      continue;
    }
    lines.append(lineFromRow(row, points));
  }
  if (!unreadable.isEmpty())
    return storeFailed(
        StoreText::in("Kelvo::CLineDrawer",
                      QT_TRANSLATE_NOOP("Kelvo::CLineDrawer",
                                        "lines left out, their point lists cannot be read: %1"))
            .arg(unreadable.join(QStringLiteral(", "))),
        false);
  return true;
}

// All or nothing, unlike readLineInfo(): one unreadable point list fails the whole read. Results
// gather in a local drawing and move to `out` at the very end, so `out` is unchanged after a
// failure.
bool CLineDrawer::readDrawing(StoredDrawing &out)
{
  m_storeError.clear();
  if (refuseTableName(dp_moduleTable) || refuseTableName(dp_lineTable))
    return false;
  TopologyDatabase db;
  if (!openStore(db, true))
    return false;
  StoredDrawing read;
  if (!db.checkDrawing(TopologyTableNames{dp_lineTable, dp_moduleTable}))
    return storeFailed(db.error());
  if (!db.readModules(dp_moduleTable, read.modules))
    return storeFailed(db.error());
  QList<TopologyLineRow> rows;
  if (!db.readLines(dp_lineTable, rows))
    return storeFailed(db.error());
  db.close();
  for (const TopologyLineRow &row : std::as_const(rows)) {
    bool ok = false;
    const LineDoter points = fetchPoints(row.linePters, &ok);
    if (!ok)
      return storeFailed(
          StoreText::in(
              "Kelvo::CLineDrawer",
              QT_TRANSLATE_NOOP("Kelvo::CLineDrawer", "line %1: point list \"%2\" cannot be read"))
              .arg(row.LineID, row.linePters));
    read.lines.append(lineFromRow(row, points));
  }
  out = std::move(read);
  return true;
}

// Replaces the canvas's drawing by the stored one. The store is read completely before anything is
// removed, so on failure the current modules and lines stay and loadFailed carries the reason.
bool CLineDrawer::loadDrawing(
    const std::function<CDeveModule *(const DevsmodInfo &row)> &makeModule)
{
  StoredDrawing read;
  if (!readDrawing(read)) {
    emit loadFailed(m_storeError);
    return false;
  }
  cancel(); // a line half drawn belongs to the drawing that goes
  for (CDeveModule *m : deviceModules())
    delete m;
  lines = read.lines;
  modules = read.modules;
  clearPaintPage(dp_backGroudColor);
  for (const DevsmodInfo &row : std::as_const(modules))
    if (CDeveModule *m = makeModule(row))
      setModuleInfoAbout(m, row);
  Redraw();
  return true;
}

// Modules come first, and the lines are not read when that fails. What was read before a failure
// stays in place; loadDrawing() is the way to swap a drawing as a whole.
bool CLineDrawer::readModLineInfo()
{
  if (readModuleInfoFromDB() != SQLITE_OK)
    return false;
  return readLineInfo();
}

} // namespace Kelvo
