/*
 * Stores a drawing as a module table and a line table in one SQLite file, read and written through
 * an EncryptedVfs. open() builds the file layer, checks the file, opens the handle and probes the
 * schema; the other operations then work on that connection. Saving replaces both tables inside
 * one Transaction, while reading first compares the schema with the create statements and counts
 * the rows. Failures leave a reason in error_ and return false. rekey() and recover() are
 * separate: they use short-lived connections of their own and write the result as a whole new
 * file.
 */
#include "controls/topology/store/TopologyDatabase.h"

#include "controls/topology/store/PointListText.h"
#include "controls/topology/store/TopologyFileCheck.h"
#include "controls/topology/store/TopologyLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstring>

namespace Kelvo {

namespace {

// Reading a row never needs more; a longer text or row is refused, not read.
constexpr int kMaxValueBytes = 64 * 1024;
// Two tables and their key indexes; room for SQLite's own entries of an older build.
constexpr int kMaxSchemaEntries = 8;

// Built from pointer and length, so the text does not depend on a terminating zero. Used for the
// names that are spliced into SQL text.
std::string utf8(const QString &s)
{
  const QByteArray b = s.toUtf8();
  return std::string(b.constData(), std::size_t(b.size()));
}

QString fromStd(const std::string &s)
{
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The two kinds of table a drawing has, "module" and "line"; each message names its kind in
// a sentence of its own, so that a translation can inflect it.
bool isModuleKind(const char *kind)
{
  return std::strcmp(kind, "module") == 0;
}

// open() turns on extended result codes, which carry details in the higher bits. The low byte is
// the basic code: a primary key clash is 1555, and 1555 & 0xff is 19, SQLITE_CONSTRAINT.
bool isConstraint(int rc)
{
  return (rc & 0xff) == SQLITE_CONSTRAINT;
}

// The create statement as SQLite keeps it in the schema: "CREATE TABLE " and the text from
// the table name on.
std::string storedCreate(const std::string &createSql, const std::string &table)
{
  const auto at = createSql.find(table);
  return "CREATE TABLE " + (at == std::string::npos ? createSql : createSql.substr(at));
}

// Takes the columns by position: 0 to 8 are the integers, 9 to 12 the texts. The order has to
// match insertModuleRow and the module table's columns; a swap here would load values into the
// wrong fields without any error.
void fillModule(const TopologyStatement &stmt, DevsmodInfo &r)
{
  int c = 0;
  for (int *v : {&r.ModID, &r.modLx, &r.modLy, &r.modWidth, &r.modHeight, &r.appID, &r.deviceID,
                 &r.lineNumOfHV7, &r.txtFlag})
    *v = stmt.columnInt(c++);
  for (QString *t : {&r.deviceName, &r.labelTxt, &r.DeviceInfo, &r.headInfo})
    *t = stmt.columnText(c++);
}

// Column 0 is the key text, 1 to 13 are the integers and 14 is the point list text, in the same
// order as insertLineRow binds them.
void fillLine(const TopologyStatement &stmt, TopologyLineRow &r)
{
  r.LineID = stmt.columnText(0);
  int c = 1;
  for (qint32 *v :
       {&r.Linewidth, &r.LineColor, &r.isDotPre, &r.isDotTail, &r.LineNumOfHV7, &r.fromAppID,
        &r.fModID, &r.fportindex, &r.toAppID, &r.tModID, &r.jportindex, &r.jportType, &r.isShow})
    *v = stmt.columnInt(c++);
  r.linePters = stmt.columnText(c);
}

} // namespace

// The default applies only when the key is absent from the settings; a stored value is taken as it
// is. PageCipher works on bytes, so the text goes over as UTF-8, where a letter outside ASCII uses
// up two or more of the 32 key bytes.
QByteArray TopologyDatabase::passphraseSetting(const QSettings &settings)
{
  return settings.value(QLatin1String(kPassphraseSettingKey), QLatin1String(kDefaultPassphrase))
      .toString()
      .toUtf8();
}

// The handle and its file layer go together: SQLite uses the layer until the handle is closed.
struct TopologyDatabase::Connection
{
  // Null until sqlite3_open_v2 fills it. Closing a null handle does nothing, so a Connection that
  // never got that far can be destroyed as well.
  sqlite3 *db = nullptr;
  std::unique_ptr<EncryptedVfs> vfs;

  ~Connection()
  {
    sqlite3_close_v2(db); // every statement is finalized by now: closes at once
    vfs.reset();          // wipes the key schedules
  }
};

// --- Transaction ---------------------------------------------------------------------------

TopologyDatabase::Transaction::Transaction(TopologyDatabase &db) : db_(db)
{
  // IMMEDIATE takes the write lock at once. If another connection is writing, this fails here,
  // before a table is dropped, and isActive() tells the caller.
  active_ = db_.exec("BEGIN IMMEDIATE");
}

// Undoes the work unless commit() succeeded, which makes an early return enough to abandon a save.
// It calls sqlite3_exec directly rather than db_.exec(), so a failing rollback cannot replace the
// error that led here.
TopologyDatabase::Transaction::~Transaction()
{
  // After an I/O error SQLite may have rolled back already; then there is nothing to undo.
  if (active_ && db_.handle() && !sqlite3_get_autocommit(db_.handle()))
    sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool TopologyDatabase::Transaction::commit()
{
  if (!active_)
    return false;
  // On failure active_ stays true, so the destructor still rolls back.
  if (!db_.exec("COMMIT"))
    return false;
  active_ = false;
  return true;
}

// --- Connection ----------------------------------------------------------------------------

TopologyDatabase::~TopologyDatabase()
{
  close();
}

// Records the reason, adds SQLite's own message if there is one, and returns false so that callers
// can write "return fail(...)". Call it before another SQLite call on the handle, which could
// change the message. Errors found by this class's own checks set error_ directly, since SQLite
// has nothing to add to them.
bool TopologyDatabase::fail(const StoreText &what)
{
  error_ = what;
  if (db_) {
    const char *msg = sqlite3_errmsg(db_);
    if (msg && *msg && std::strcmp(msg, "not an error") != 0)
      error_ += QStringLiteral(": ") + QString::fromUtf8(msg);
  }
  return false;
}

// Drops the connection and the two bare pointers into it, which would dangle otherwise. error_
// stays, because open() closes after a failure and the caller still wants the reason. Calling it
// twice does no harm.
void TopologyDatabase::close()
{
  connection_.reset();
  db_ = nullptr;
  vfs_ = nullptr;
}

// Ends with either a readable database or a closed object and a reason in error_. A connection
// open before the call is closed first, even if the new one then fails.
bool TopologyDatabase::open(const QString &path, QByteArrayView passphrase, Mode mode)
{
  close();
  error_.clear();
  path_ = path;
  auto connection = std::make_shared<Connection>();
  connection->vfs = std::make_unique<EncryptedVfs>(passphrase);
  if (!connection->vfs->isValid()) {
    error_ = connection->vfs->error();
    return false;
  }
  vfs_ = connection->vfs.get();
  // Looks at the file before SQLite does, as opening it may already change it by rolling back a
  // journal. Reading only is refused for a missing file and for one with a hot journal;
  // ReadWriteCreate goes on in both cases.
  const topologyfile::Check check = topologyfile::beforeOpen(path, vfs_->cipher());
  if (!check.ok || (mode == Mode::ReadOnly && !check.exists) ||
      (mode == Mode::ReadOnly && check.hotJournal)) {
    if (!check.ok)
      error_ = check.error;
    else if (!check.exists)
      error_ =
          StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "%1: no such database file")).arg(path);
    else
      error_ = StoreText::of(QT_TRANSLATE_NOOP(
                                 "TopologyStore",
                                 "%1: an interrupted save left a journal beside it, which reading "
                                 "would have to roll back into the file. The file and its journal "
                                 "are left as they are; kelvo-cli topology recover FILE OUT rolls "
                                 "it back into a new file OUT."))
                   .arg(path);
    // The local connection still owns the layer here and destroys it on return, so the bare
    // pointer must not outlive it.
    vfs_ = nullptr;
    return false;
  }
  connection_ = connection;
  const int flags =
      mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  // An absolute path, so that no name is ever taken for a "file:" URI with options.
  const QByteArray name = QFileInfo(path).absoluteFilePath().toUtf8();
  // SQLite usually returns a handle even when opening fails. It is kept long enough for fail() to
  // read the message from it, and close() then releases it.
  const int rc = sqlite3_open_v2(name.constData(), &connection->db, flags, vfs_->name());
  db_ = connection->db;
  if (rc != SQLITE_OK) {
    fail(StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "Can't open or create database: %1"))
             .arg(path));
    close();
    return false;
  }
  // Without this, the probe below would report a plain SQLITE_READONLY and the comparison with
  // SQLITE_READONLY_ROLLBACK could not match.
  sqlite3_extended_result_codes(db_, 1);
  // The file may come from anywhere: no statement of its schema runs functions with side
  // effects, nothing writes to the schema, and no value or row is larger than a drawing needs.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, kMaxValueBytes);

  // Reading the schema deciphers page 1 and the schema pages (and rolls back an interrupted
  // save): the first place where a wrong key or a damaged file shows.
  sqlite3_stmt *probe = nullptr;
  // Opening alone reads nothing from the file, so without this probe a wrong key would first show
  // in some later statement, with a less helpful message.
  int prc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_schema", -1, &probe, nullptr);
  if (prc == SQLITE_OK)
    prc = sqlite3_step(probe);
  sqlite3_finalize(probe);
  if (prc != SQLITE_ROW) {
    // A read-only connection cannot roll a journal back. The check before opening turns such files
    // away, so this answers for a journal that SQLite finds all the same.
    if (prc == SQLITE_READONLY_ROLLBACK)
      error_ = StoreText::of(
                   QT_TRANSLATE_NOOP("TopologyStore",
                                     "%1: an interrupted save left a journal beside it; kelvo-cli "
                                     "topology recover FILE OUT rolls it back into a new file OUT"))
                   .arg(path);
    else if ((prc & 0xff) == SQLITE_NOTADB)
      error_ = StoreText::of(QT_TRANSLATE_NOOP("TopologyStore",
                                               "%1: wrong passphrase, or not a topology database"))
                   .arg(path);
    else
      fail(StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "%1: cannot read the database"))
               .arg(path));
    close();
    return false;
  }
  return true;
}

// Runs SQL that returns no rows of interest, such as the table statements and BEGIN or COMMIT.
// sqlite3_exec needs a terminating zero, which a string_view does not promise, hence the copy.
bool TopologyDatabase::exec(std::string_view sql)
{
  if (!db_)
    return fail(StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "the database is not open")));
  const std::string text(sql);
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    return fail(
        StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "\"%1\" failed")).arg(fromStd(text)));
  return true;
}

// Returns an invalid Statement on failure, with the reason already in error_; callers test
// isValid() before they bind or step.
TopologyDatabase::Statement TopologyDatabase::prepare(std::string_view sql)
{
  if (!db_) {
    fail(StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "the database is not open")));
    return Statement();
  }
  sqlite3_stmt *stmt = nullptr;
  // The length goes along, so unlike in exec() no zero-terminated copy is needed.
  if (sqlite3_prepare_v2(db_, sql.data(), int(sql.size()), &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    fail(StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "cannot prepare \"%1\""))
             .arg(fromStd(std::string(sql))));
    return Statement();
  }
  // The statement gets the connection together with its handle, because it must be finalized
  // before the database is closed.
  return Statement(stmt, connection_);
}

// --- Store operations ----------------------------------------------------------------------

bool TopologyDatabase::isPlainTableName(QStringView name)
{
  // Table names cannot be bound as parameters and go into the SQL text unquoted, so they are
  // limited to ASCII letters, digits and "_", with no digit in front: "line_1" passes, while
  // "1line", "a b" and an empty name are refused.
  if (name.isEmpty())
    return false;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name[i].unicode();
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !(digit && i > 0))
      return false;
  }
  return true;
}

bool TopologyDatabase::checkTable(const QString &table)
{
  if (isPlainTableName(table))
    return true;
  error_ = StoreText::of(
               QT_TRANSLATE_NOOP("TopologyStore",
                                 "\"%1\" is not a plain table name (letters, digits and _ only)"))
               .arg(table);
  return false;
}

// To be called before names reach SQL text. It covers both names and leaves the reason in error_.
bool TopologyDatabase::checkNames(const TopologyTableNames &names)
{
  if (!checkTable(names.lineTable) || !checkTable(names.moduleTable))
    return false;
  // SQLite ignores case in table names: "Line" and "line" would be one table, and the second
  // create would fail.
  if (names.lineTable.compare(names.moduleTable, Qt::CaseInsensitive) == 0) {
    error_ = StoreText::of(QT_TRANSLATE_NOOP(
        "TopologyStore", "the line table and the module table must have different names"));
    return false;
  }
  return true;
}

// Drops both tables with all their rows and creates them empty. It neither checks the names nor
// opens a transaction; the callers do both first, so that a failure halfway brings the old tables
// back.
bool TopologyDatabase::recreateTables(const TopologyTableNames &names)
{
  const std::string line = utf8(names.lineTable);
  const std::string module = utf8(names.moduleTable);
  if (!exec(topologysql::dropTable(line))) {
    qCDebug(lcTopology, "process to drop table line eror");
    return false;
  }
  if (!exec(topologysql::dropTable(module))) {
    qCDebug(lcTopology, "process to drop modDevtable  eror");
    return false;
  }
  if (!exec(topologysql::createLineTable(line))) {
    qCDebug(lcTopology, "process to crate line table error");
    return false;
  }
  qCDebug(lcTopology, "process to created line table sucessfull");
  if (!exec(topologysql::createModuleTable(module))) {
    qCDebug(lcTopology, "process to crate devicemode table error");
    return false;
  }
  qCDebug(lcTopology, "process to created devicemode table sucessfull");
  return true;
}

bool TopologyDatabase::createTables(const TopologyTableNames &names)
{
  if (!checkNames(names))
    return false;
  Transaction txn(*this);
  // If one step fails the rest is skipped, and the destructor of txn undoes what was done.
  return txn.isActive() && recreateTables(names) && txn.commit();
}

// Binds parameters 1 to 9 from the integers and 10 to 13 from the texts, then runs the statement.
// Returns SQLite's step code instead of a bool, because saveAll() has to tell a duplicate key from
// a real failure.
int TopologyDatabase::insertModuleRow(Statement &stmt, const DevsmodInfo &row)
{
  const qint32 ints[] = {row.ModID, row.modLx,    row.modLy,        row.modWidth, row.modHeight,
                         row.appID, row.deviceID, row.lineNumOfHV7, row.txtFlag};
  int column = 1;
  for (qint32 v : ints)
    stmt.bind(column++, v);
  for (const QString *t : {&row.deviceName, &row.labelTxt, &row.DeviceInfo, &row.headInfo})
    stmt.bind(column++, *t);
  const int rc = stmt.step();
  // Readies the statement for the next row after a failed step too, which is what lets saveAll()
  // go on after a duplicate.
  stmt.reset();
  return rc;
}

// The same for a line: the key is parameter 1, the thirteen integers are 2 to 14, and the point
// list text is 15.
int TopologyDatabase::insertLineRow(Statement &stmt, const TopologyLineRow &row)
{
  stmt.bind(1, row.LineID);
  const qint32 ints[] = {row.Linewidth,    row.LineColor, row.isDotPre,   row.isDotTail,
                         row.LineNumOfHV7, row.fromAppID, row.fModID,     row.fportindex,
                         row.toAppID,      row.tModID,    row.jportindex, row.jportType,
                         row.isShow};
  int column = 2;
  for (qint32 v : ints)
    stmt.bind(column++, v);
  stmt.bind(column, row.linePters);
  const int rc = stmt.step();
  stmt.reset();
  return rc;
}

// Stores one row into an existing table, outside any transaction of its own. A duplicate key
// counts as a failure here, whereas saveAll() skips it.
bool TopologyDatabase::insertModule(const QString &table, const DevsmodInfo &row)
{
  if (!checkTable(table))
    return false;
  const std::string sql = topologysql::withTable(topologysql::kInsertModule, utf8(table));
  Statement stmt = prepare(sql);
  if (!stmt.isValid() || insertModuleRow(stmt, row) != SQLITE_DONE) {
    qCDebug(lcTopology) << "insert to modDevtable error:" << sql.c_str();
    return fail(StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "module %1 was not stored"))
                    .arg(row.ModID));
  }
  qCDebug(lcTopology, "insert to modDevtable sucessfully--------------");
  return true;
}

bool TopologyDatabase::insertLine(const QString &table, const TopologyLineRow &row)
{
  if (!checkTable(table))
    return false;
  const std::string sql = topologysql::withTable(topologysql::kInsertLine, utf8(table));
  Statement stmt = prepare(sql);
  if (!stmt.isValid() || insertLineRow(stmt, row) != SQLITE_DONE) {
    qCDebug(lcTopology) << "insert to table error:" << sql.c_str();
    return fail(StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "line %1 was not stored"))
                    .arg(row.LineID));
  }
  qCDebug(lcTopology, "insert to table sucessfully--------------");
  return true;
}

// Replaces the stored drawing with the given one, or leaves the old one in place if anything but a
// duplicate key goes wrong. Rows skipped as duplicates are listed in the report and do not make
// the save fail. After a false return the report's counts may describe rows that were rolled back.
bool TopologyDatabase::saveAll(const TopologyTableNames &names, const QList<DevsmodInfo> &modules,
                               const QList<TopologyLineRow> &lines, SaveReport *report)
{
  if (!checkNames(names))
    return false;
  // A file that could not be read back is not written.
  if (modules.size() > kMaxModules || lines.size() > kMaxLines) {
    error_ =
        StoreText::of(
            QT_TRANSLATE_NOOP("TopologyStore",
                              "a drawing of %1 modules and %2 lines is not saved; a drawing has at "
                              "most %3 modules and %4 lines"))
            .arg(modules.size())
            .arg(lines.size())
            .arg(kMaxModules)
            .arg(kMaxLines);
    return false;
  }
  SaveReport local;
  SaveReport &out = report ? *report : local;
  // Cleared only after the checks above, so a save refused by them leaves the caller's report as
  // it was.
  out = SaveReport();

  // Declared before the statements, so on an early return they are destroyed first and the
  // rollback runs last.
  Transaction txn(*this);
  if (!txn.isActive() || !recreateTables(names))
    return false;

  const std::string moduleSql =
      topologysql::withTable(topologysql::kInsertModule, utf8(names.moduleTable));
  Statement moduleStmt = prepare(moduleSql);
  if (!moduleStmt.isValid())
    return false;
  for (const DevsmodInfo &row : modules) {
    const int rc = insertModuleRow(moduleStmt, row);
    if (rc == SQLITE_DONE) {
      ++out.modulesWritten;
      qCDebug(lcTopology, "insert to modDevtable sucessfully--------------");
    } else if (isConstraint(rc)) {
      // As with one insert per row, a key already taken keeps its first row.
      qCDebug(lcTopology) << "insert to modDevtable error:" << moduleSql.c_str();
      out.skipped
          << StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "module %1")).arg(row.ModID).shown;
    } else {
      // Anything else, such as a full disk or an I/O error, ends the save. Returning destroys txn,
      // and with it the rows written so far.
      qCDebug(lcTopology) << "insert to modDevtable error:" << moduleSql.c_str();
      return fail(StoreText::of(QT_TRANSLATE_NOOP("TopologyStore",
                                                  "saving module %1 failed, nothing was saved"))
                      .arg(row.ModID));
    }
  }

  const std::string lineSql =
      topologysql::withTable(topologysql::kInsertLine, utf8(names.lineTable));
  Statement lineStmt = prepare(lineSql);
  if (!lineStmt.isValid())
    return false;
  for (const TopologyLineRow &row : lines) {
    const int rc = insertLineRow(lineStmt, row);
    if (rc == SQLITE_DONE) {
      ++out.linesWritten;
      qCDebug(lcTopology, "insert to table sucessfully--------------");
    } else if (isConstraint(rc)) {
      qCDebug(lcTopology) << "insert to table error:" << lineSql.c_str();
      out.skipped
          << StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "line %1")).arg(row.LineID).shown;
    } else {
      qCDebug(lcTopology) << "insert to table error:" << lineSql.c_str();
      return fail(StoreText::of(QT_TRANSLATE_NOOP("TopologyStore",
                                                  "saving line %1 failed, nothing was saved"))
                      .arg(row.LineID));
    }
  }
  // Both statements are released before the commit, so none is left over on the connection when it
  // runs.
  moduleStmt = Statement();
  lineStmt = Statement();
  if (!txn.commit()) {
    error_ = StoreText::of(QT_TRANSLATE_NOOP("TopologyStore",
                                             "saving the drawing failed, nothing was saved: %1"))
                 .arg(error_);
    return false;
  }
  return true;
}

// Returns false only when the schema cannot be read; whether the table is the store's own is told
// by found. So a missing table, or a view of that name, gives true with found false, and
// checkStoreTable() turns that into a message.
bool TopologyDatabase::isStoreTable(const QString &table, const std::string &createSql, bool *found)
{
  Statement stmt = prepare("SELECT type, name, sql FROM sqlite_schema WHERE name = ?1 "
                           "COLLATE NOCASE");
  if (!stmt.isValid())
    return false;
  stmt.bind(1, table);
  *found = false;
  int rc;
  while ((rc = stmt.step()) == SQLITE_ROW) {
    if (stmt.columnText(0) != QLatin1String("table"))
      return true; // a view or an index of that name: not ours
    const std::string stored = utf8(stmt.columnText(1));
    *found = utf8(stmt.columnText(2)) == storedCreate(createSql, stored);
    return true;
  }
  if (rc != SQLITE_DONE)
    return fail(StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "cannot read the schema")));
  return true;
}

// Demands the exact create statement, not just the name. The row readers take columns by position,
// so a table with other columns would be misread.
bool TopologyDatabase::checkStoreTable(const QString &table, const std::string &createSql,
                                       const char *kind)
{
  bool found = false;
  if (!isStoreTable(table, createSql, &found))
    return false;
  if (found)
    return true;
  error_ = isModuleKind(kind)
               ? StoreText::of(QT_TRANSLATE_NOOP(
                     "TopologyStore",
                     "%1: not a drawing: it has no module table %2 as the store makes it"))
               : StoreText::of(QT_TRANSLATE_NOOP(
                     "TopologyStore",
                     "%1: not a drawing: it has no line table %2 as the store makes it"));
  error_ = error_.arg(path_, table);
  return false;
}

// Refuses a table with too many rows before any of them is loaded; exactly limit rows still pass.
// The name is spliced into the statement, so it must have passed checkTable() first.
bool TopologyDatabase::countRows(const QString &table, const char *kind, qint64 limit)
{
  Statement stmt = prepare("SELECT count(*) FROM " + utf8(table));
  if (!stmt.isValid())
    return false;
  if (stmt.step() != SQLITE_ROW)
    return fail(StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "counting the rows of %1 failed"))
                    .arg(table));
  const qint64 count = stmt.columnInt64(0);
  if (count <= limit)
    return true;
  error_ =
      isModuleKind(kind)
          ? StoreText::of(QT_TRANSLATE_NOOP(
                "TopologyStore", "%1: table %2 holds %3 module rows; a drawing has at most %4"))
          : StoreText::of(QT_TRANSLATE_NOOP(
                "TopologyStore", "%1: table %2 holds %3 line rows; a drawing has at most %4"));
  // All values go in with one call, so a "%2" inside the path or a name is not mistaken for a
  // placeholder.
  error_ = error_.arg(path_, table, QString::number(count), QString::number(limit));
  return false;
}

// Checks a whole file without loading its rows: first that the schema holds nothing foreign, then
// that both tables exist as the store makes them, and last that they are within the limits. The
// first problem found ends the check.
bool TopologyDatabase::checkDrawing(const TopologyTableNames &names)
{
  if (!checkNames(names))
    return false;
  Statement count = prepare("SELECT count(*) FROM sqlite_schema");
  if (!count.isValid() || count.step() != SQLITE_ROW)
    return fail(StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "cannot read the schema")));
  const qint64 entries = count.columnInt64(0);
  // Comes before the walk over the entries, so a schema of any size costs one count and the loop
  // below sees few rows.
  if (entries > kMaxSchemaEntries) {
    error_ = StoreText::of(
                 QT_TRANSLATE_NOOP("TopologyStore", "%1: not a drawing: its schema has %2 entries"))
                 .arg(path_)
                 .arg(entries);
    return false;
  }
  // Only the two tables and the indexes SQLite makes for their keys.
  Statement stmt = prepare("SELECT type, name, tbl_name, sql IS NULL FROM sqlite_schema");
  if (!stmt.isValid())
    return false;
  int rc;
  while ((rc = stmt.step()) == SQLITE_ROW) {
    const QString type = stmt.columnText(0);
    const QString name = stmt.columnText(1);
    const QString owner = stmt.columnText(2);
    const bool ours = [&] {
      const bool ourTable = owner.compare(names.lineTable, Qt::CaseInsensitive) == 0 ||
                            owner.compare(names.moduleTable, Qt::CaseInsensitive) == 0;
      if (type == QLatin1String("table"))
        return ourTable && name.compare(owner, Qt::CaseInsensitive) == 0;
      // An index that SQLite makes for a key has no SQL text in the schema. One made by CREATE
      // INDEX does, so it is refused even on one of our tables.
      return type == QLatin1String("index") && ourTable && stmt.columnInt(3) != 0 &&
             name.startsWith(QLatin1String("sqlite_autoindex_"));
    }();
    if (!ours) {
      error_ = StoreText::of(
                   QT_TRANSLATE_NOOP("TopologyStore",
                                     "%1: not a drawing: it holds the %2 %3, which the store never "
                                     "makes"))
                   .arg(path_, type, name);
      return false;
    }
  }
  if (rc != SQLITE_DONE)
    return fail(StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "cannot read the schema")));
  const std::string line = utf8(names.lineTable);
  const std::string module = utf8(names.moduleTable);
  // The order matters: rows are counted only in tables whose schema has been confirmed.
  return checkStoreTable(names.moduleTable, topologysql::createModuleTable(module), "module") &&
         checkStoreTable(names.lineTable, topologysql::createLineTable(line), "line") &&
         countRows(names.moduleTable, "module", kMaxModules) &&
         countRows(names.lineTable, "line", kMaxLines);
}

// Shared by readModules() and readLines(), which supply the create statement, the limit and the
// function that fills one row. Rows are gathered in a local list and appended to out at the end,
// so a failure leaves out unchanged, and rows already in it stay in front.
template <class Row>
bool TopologyDatabase::readRows(const QString &table, const char *kind,
                                const std::string &createSql, qint64 limit, int columns,
                                void (*fill)(const Statement &, Row &), QList<Row> &out)
{
  if (!checkTable(table) || !checkStoreTable(table, createSql, kind) ||
      !countRows(table, kind, limit))
    return false;
  Statement stmt = prepare(topologysql::withTable(topologysql::kSelectAll, utf8(table)));
  if (!stmt.isValid())
    return false;
  if (stmt.columnCount() < columns) { // the schema check makes this impossible; kept as a guard
    error_ = (isModuleKind(kind)
                  ? StoreText::of(QT_TRANSLATE_NOOP(
                        "TopologyStore", "table %1 has %2 columns, a module table has %3"))
                  : StoreText::of(QT_TRANSLATE_NOOP(
                        "TopologyStore", "table %1 has %2 columns, a line table has %3")))
                 .arg(table)
                 .arg(stmt.columnCount())
                 .arg(columns);
    return false;
  }
  QList<Row> rows;
  int rc;
  // The step comes before the size test. With exactly limit rows the last step gives SQLITE_DONE
  // and the read succeeds; with one more, the loop stops on SQLITE_ROW, which the test below
  // reports.
  while ((rc = stmt.step()) == SQLITE_ROW && rows.size() < limit) {
    Row r;
    fill(stmt, r);
    rows.append(std::move(r));
  }
  if (rc == SQLITE_ROW) // more rows than counted: the file changed under us
    return fail(
        StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "table %1 holds more than %2 rows"))
            .arg(table)
            .arg(limit));
  if (rc != SQLITE_DONE)
    return fail(
        StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "reading table %1 failed")).arg(table));
  out.append(rows);
  return true;
}

bool TopologyDatabase::readModules(const QString &table, QList<DevsmodInfo> &out)
{
  return readRows(table, "module", topologysql::createModuleTable(utf8(table)), kMaxModules,
                  topologysql::kModuleColumnCount, &fillModule, out);
}

bool TopologyDatabase::readLines(const QString &table, QList<TopologyLineRow> &out)
{
  return readRows(table, "line", topologysql::createLineTable(utf8(table)), kMaxLines,
                  topologysql::kLineColumnCount, &fillLine, out);
}

// The check answers with a single row "ok" or with one row per problem. On a damaged database
// problems receives these rows, and on a good one it is emptied. If the statement cannot be
// prepared, problems is not touched and only error_ tells why.
bool TopologyDatabase::integrityCheck(QStringList *problems)
{
  Statement stmt = prepare("PRAGMA integrity_check");
  if (!stmt.isValid())
    return false;
  QStringList found;
  int rc;
  while ((rc = stmt.step()) == SQLITE_ROW)
    found << stmt.columnText(0);
  // A failed step is added to the list as a problem, so an "ok" read before it no longer counts as
  // a pass.
  if (rc != SQLITE_DONE) {
    found << QString::fromUtf8(sqlite3_errmsg(db_));
  }
  const bool ok = found == QStringList{QStringLiteral("ok")};
  if (problems)
    *problems = ok ? QStringList() : found;
  if (!ok)
    error_ =
        StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "%1: the database is damaged")).arg(path_);
  return ok;
}

namespace {

// For the static functions, which have no object to keep an error in. error may be null; only the
// translated text is passed on.
bool failWith(QString *error, const StoreText &text)
{
  if (error)
    *error = text.shown;
  return false;
}

bool failWith(QString *error, const QString &text)
{
  if (error)
    *error = text;
  return false;
}

// The whole file, read into memory; it is known to be no larger than a drawing can be.
bool readWhole(const QString &path, QByteArray *bytes, QString *error)
{
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly))
    return failWith(error, QStringLiteral("%1: %2").arg(path, in.errorString()));
  *bytes = in.readAll();
  // readAll() returns what it got even when reading breaks off, so the error state has to be asked
  // for separately.
  if (in.error() != QFileDevice::NoError)
    return failWith(error, QStringLiteral("%1: %2").arg(path, in.errorString()));
  return true;
} // closed here, before anything is renamed over it (Windows refuses that for an open file)

// QSaveFile writes to a temporary file and renames it over path on commit. If any step fails, a
// file already at path keeps its old contents.
bool writeReplacing(const QString &path, const QByteArray &bytes, QString *error)
{
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
    return failWith(error, QStringLiteral("%1: %2").arg(path, out.errorString()));
  return true;
}

} // namespace

bool TopologyDatabase::rekey(const QString &inPath, QByteArrayView inPassphrase,
                             const QString &outPath, QByteArrayView outPassphrase, QString *error)
{
  // A journal beside the target would be rolled back into the new file when it is next opened.
  if (QFileInfo(outPath + QStringLiteral("-journal")).size() > 0)
    return failWith(
        error, StoreText::of(QT_TRANSLATE_NOOP("TopologyStore",
                                               "%1: a journal lies beside it; kelvo-cli topology "
                                               "recover rolls the interrupted save back, or remove "
                                               "the journal"))
                   .arg(outPath));
  QByteArray pages;
  {
    // Opening the source proves that the passphrase fits before anything is written. Deciphering
    // alone would not show it: with a wrong key it still succeeds and gives garbage.
    TopologyDatabase source;
    if (!source.open(inPath, inPassphrase, Mode::ReadOnly))
      return failWith(error, source.errorText());
    // A read transaction holds the shared lock, so no writer changes the pages under us.
    if (!source.exec("BEGIN") || !source.exec("SELECT count(*) FROM sqlite_schema"))
      return failWith(error, source.errorText());
    if (!readWhole(inPath, &pages, error))
      return false;
    // Deciphering needs whole blocks, and a partial one would make it fail without saying why.
    if (pages.size() % qsizetype(PageCipher::kBlockSize) != 0)
      return failWith(
          error, StoreText::of(QT_TRANSLATE_NOOP("TopologyStore",
                                                 "%1: the size is not a whole number of pages"))
                     .arg(inPath));
    // The whole file can go through in one call because each block is enciphered on its own,
    // wherever it lies. A plain source has no cipher, and its bytes are taken as they are.
    if (PageCipher *c = source.vfs()->cipher(); c && !c->decrypt(pages.data(), pages.size()))
      return failWith(
          error,
          StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "deciphering %1 failed")).arg(inPath));
  } // the source connection is closed before outPath (which may be inPath) is replaced

  // With an empty outPassphrase the pages are written as plain text, which makes this the way to
  // remove the encryption as well.
  if (!outPassphrase.isEmpty()) {
    PageCipher cipher(outPassphrase);
    if (!cipher.isValid() || !cipher.encrypt(pages.data(), pages.size()))
      return failWith(error,
                      StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "enciphering for %1 failed"))
                          .arg(outPath));
  }
  return writeReplacing(outPath, pages, error);
}

bool TopologyDatabase::recover(const QString &inPath, QByteArrayView passphrase,
                               const QString &outPath, QString *error, bool *badInput)
{
  // Assumed from the start, so the early returns need not set it. It is cleared once the
  // rolled-back copy has been read.
  if (badInput)
    *badInput = true;
  std::unique_ptr<PageCipher> cipher;
  if (!passphrase.isEmpty()) {
    cipher = std::make_unique<PageCipher>(passphrase);
    if (!cipher->isValid())
      return failWith(error, StoreText::of(QT_TRANSLATE_NOOP("TopologyStore",
                                                             "the passphrase cannot be used")));
  }
  const topologyfile::Check check = topologyfile::beforeOpen(inPath, cipher.get());
  if (!check.ok)
    return failWith(error, check.error);
  if (!check.exists)
    return failWith(
        error,
        StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "%1: no such database file")).arg(inPath));
  // Without a journal to roll back the result would be a mere copy, so the caller is told that the
  // file can be used directly.
  if (!check.hotJournal)
    return failWith(error, StoreText::of(QT_TRANSLATE_NOOP(
                                             "TopologyStore",
                                             "%1: no interrupted save to roll back; the file reads "
                                             "as it is"))
                               .arg(inPath));

  // The file and its journal are copied aside and rolled back there, so that neither of
  // them changes whatever happens.
  QTemporaryDir work;
  if (!work.isValid())
    return failWith(error,
                    StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "no temporary folder: %1"))
                        .arg(work.errorString()));
  // SQLite finds a journal by its name, the database's name plus "-journal", so the two copies
  // must keep that pairing.
  const QString copy = work.filePath(QStringLiteral("drawing"));
  QByteArray bytes;
  if (!readWhole(inPath, &bytes, error) || !writeReplacing(copy, bytes, error) ||
      !readWhole(inPath + QStringLiteral("-journal"), &bytes, error) ||
      !writeReplacing(copy + QStringLiteral("-journal"), bytes, error))
    return false;
  {
    TopologyDatabase db;
    // Opening for writing rolls the journal back into the copy.
    if (!db.open(copy, passphrase, Mode::ReadWriteCreate))
      return failWith(error, db.errorText());
    // Rolling back restores the pages held in the journal but does not prove the result sound, so
    // the copy is checked before it is handed out.
    QStringList problems;
    if (!db.integrityCheck(&problems))
      return failWith(
          error, StoreText::of(QT_TRANSLATE_NOOP("TopologyStore",
                                                 "%1: rolled back, but the result is damaged: %2"))
                     .arg(inPath, problems.join(QStringLiteral("; "))));
  }
  // Looked at after the connection is closed. SQLite removes or empties a journal it has rolled
  // back, so one that still has contents was not applied.
  if (QFileInfo(copy + QStringLiteral("-journal")).size() > 0)
    return failWith(error,
                    StoreText::of(QT_TRANSLATE_NOOP("TopologyStore",
                                                    "%1: the journal could not be rolled back"))
                        .arg(inPath));
  if (!readWhole(copy, &bytes, error))
    return false;
  // From here on only writing outPath can fail, which is not the input's fault.
  if (badInput)
    *badInput = false;
  return writeReplacing(outPath, bytes, error);
}

// --- Point list text -----------------------------------------------------------------------

std::optional<QList<QPoint>> TopologyDatabase::fetchPoints(QStringView text)
{
  return pointlist::parse(text);
}

// The inverse of fetchPoints(). Negative numbers survive the round trip: the points (12, 40) and
// (-5, 3) give "12:40--5:3", where the first "-" after 40 separates and the second is read as the
// sign.
QString TopologyDatabase::pointsText(const QList<QPoint> &points)
{
  return pointlist::text(points);
}

} // namespace Kelvo
