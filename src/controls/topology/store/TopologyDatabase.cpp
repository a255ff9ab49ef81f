#include "controls/topology/store/TopologyDatabase.h"

#include "controls/topology/store/TopologyLog.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QSettings>

#include <sqlite3.h>

#include <cstring>

namespace Kelvo {

namespace {

constexpr char kSqliteHeader[16] = "SQLite format 3"; // with its terminating zero
constexpr unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

std::string utf8(const QString &s)
{
  const QByteArray b = s.toUtf8();
  return std::string(b.constData(), std::size_t(b.size()));
}

QString fromStd(const std::string &s)
{
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

bool isConstraint(int rc)
{
  return (rc & 0xff) == SQLITE_CONSTRAINT;
}

// Reads the first 16 bytes of a file; false when it holds fewer.
bool readFirstBlock(QFile &file, unsigned char (&block)[16])
{
  return file.read(reinterpret_cast<char *>(block), 16) == 16;
}

} // namespace

QByteArray TopologyDatabase::passphraseSetting(const QSettings &settings)
{
  return settings.value(QLatin1String(kPassphraseSettingKey), QLatin1String(kDefaultPassphrase))
      .toString()
      .toUtf8();
}

// The handle and its file layer go together: SQLite uses the layer until the handle is closed.
struct TopologyDatabase::Connection
{
  sqlite3 *db = nullptr;
  std::unique_ptr<EncryptedVfs> vfs;

  ~Connection()
  {
    sqlite3_close_v2(db); // every statement is finalized by now: closes at once
    vfs.reset();          // wipes the key schedules
  }
};

// --- Statement -----------------------------------------------------------------------------

TopologyDatabase::Statement::Statement(sqlite3_stmt *stmt, std::shared_ptr<Connection> connection)
    : stmt_(stmt), connection_(std::move(connection))
{}

TopologyDatabase::Statement::Statement(Statement &&other) noexcept
    : stmt_(other.stmt_), connection_(std::move(other.connection_))
{
  other.stmt_ = nullptr;
}

TopologyDatabase::Statement &TopologyDatabase::Statement::operator=(Statement &&other) noexcept
{
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = other.stmt_;
    other.stmt_ = nullptr;
    connection_ = std::move(other.connection_);
  }
  return *this;
}

TopologyDatabase::Statement::~Statement()
{
  sqlite3_finalize(stmt_); // before connection_ lets go of the handle
}

bool TopologyDatabase::Statement::bind(int index, qint32 value)
{
  return sqlite3_bind_int(stmt_, index, value) == SQLITE_OK;
}

bool TopologyDatabase::Statement::bind(int index, const QString &text)
{
  const QByteArray b = text.toUtf8();
  return sqlite3_bind_text(stmt_, index, b.constData(), int(b.size()), SQLITE_TRANSIENT) ==
         SQLITE_OK;
}

int TopologyDatabase::Statement::step()
{
  return sqlite3_step(stmt_);
}

void TopologyDatabase::Statement::reset()
{
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int TopologyDatabase::Statement::columnCount() const
{
  return sqlite3_column_count(stmt_);
}

qint32 TopologyDatabase::Statement::columnInt(int column) const
{
  return sqlite3_column_int(stmt_, column);
}

QString TopologyDatabase::Statement::columnText(int column) const
{
  const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, column));
  if (!text)
    return QString();
  return QString::fromUtf8(text, sqlite3_column_bytes(stmt_, column));
}

// --- Transaction ---------------------------------------------------------------------------

TopologyDatabase::Transaction::Transaction(TopologyDatabase &db) : db_(db)
{
  active_ = db_.exec("BEGIN IMMEDIATE");
}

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

bool TopologyDatabase::fail(const QString &what)
{
  error_ = what;
  if (db_) {
    const char *msg = sqlite3_errmsg(db_);
    if (msg && *msg && std::strcmp(msg, "not an error") != 0)
      error_ += QStringLiteral(": ") + QString::fromUtf8(msg);
  }
  return false;
}

void TopologyDatabase::close()
{
  connection_.reset();
  db_ = nullptr;
  vfs_ = nullptr;
}

bool TopologyDatabase::checkExistingFile(const QString &path, Mode mode)
{
  QFile file(path);
  if (!file.exists()) {
    if (mode == Mode::ReadOnly) {
      error_ = QStringLiteral("%1: no such database file").arg(path);
      return false;
    }
    return true;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    error_ = QStringLiteral("Can't open or create database: %1: %2").arg(path, file.errorString());
    return false;
  }
  if (file.size() == 0)
    return true; // SQLite takes an empty file for an empty database
  unsigned char block[16];
  if (!readFirstBlock(file, block)) {
    error_ = QStringLiteral("%1: too short to be a topology database").arg(path);
    return false;
  }
  PageCipher *cipher = vfs_->cipher();
  if (cipher) {
    if (std::memcmp(block, kSqliteHeader, 16) == 0) {
      error_ = QStringLiteral("%1: a plain SQLite database, not an encrypted topology database")
                   .arg(path);
      return false;
    }
    cipher->decrypt(block, 16);
  }
  if (std::memcmp(block, kSqliteHeader, 16) != 0) {
    error_ = cipher ? QStringLiteral("%1: wrong passphrase, or not a topology database").arg(path)
                    : QStringLiteral("%1: not an SQLite database").arg(path);
    return false;
  }

  // A journal left by an interrupted save is rolled back by SQLite when the file is next
  // used. Let that happen only with a journal that deciphers to a journal under this
  // key: with any other, SQLite would discard it and the interrupted save could not be undone.
  QFile journal(path + QStringLiteral("-journal"));
  if (journal.exists() && journal.size() > 0) {
    if (!journal.open(QIODevice::ReadOnly) || !readFirstBlock(journal, block)) {
      error_ = QStringLiteral("%1: the journal beside the database cannot be read").arg(path);
      return false;
    }
    if (cipher)
      cipher->decrypt(block, 16);
    const bool hot = std::memcmp(block, kJournalMagic, sizeof kJournalMagic) == 0;
    if (!hot && block[0] != 0) {
      error_ = QStringLiteral("%1: the journal beside the database does not belong to it "
                              "(other passphrase?); both files are left as they are")
                   .arg(path);
      return false;
    }
  }
  return true;
}

bool TopologyDatabase::open(const QString &path, QByteArrayView passphrase, Mode mode)
{
  close();
  error_.clear();
  path_ = path;
  auto connection = std::make_shared<Connection>();
  connection->vfs = std::make_unique<EncryptedVfs>(passphrase);
  if (!connection->vfs->isValid()) {
    error_ = connection->vfs->errorText();
    return false;
  }
  vfs_ = connection->vfs.get();
  if (!checkExistingFile(path, mode)) {
    vfs_ = nullptr;
    return false;
  }
  connection_ = connection;
  const int flags =
      mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  // An absolute path, so that no name is ever taken for a "file:" URI with options.
  const QByteArray name = QFileInfo(path).absoluteFilePath().toUtf8();
  const int rc = sqlite3_open_v2(name.constData(), &connection->db, flags, vfs_->name());
  db_ = connection->db;
  if (rc != SQLITE_OK) {
    fail(QStringLiteral("Can't open or create database: %1").arg(path));
    close();
    return false;
  }
  sqlite3_extended_result_codes(db_, 1);

  // Reading the schema deciphers page 1 and the schema pages (and rolls back an interrupted
  // save): the first place where a wrong key or a damaged file shows.
  sqlite3_stmt *probe = nullptr;
  int prc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_schema", -1, &probe, nullptr);
  if (prc == SQLITE_OK)
    prc = sqlite3_step(probe);
  sqlite3_finalize(probe);
  if (prc != SQLITE_ROW) {
    if (prc == SQLITE_READONLY_ROLLBACK)
      error_ = QStringLiteral("%1: an interrupted save must be rolled back first; open the "
                              "file for writing")
                   .arg(path);
    else if ((prc & 0xff) == SQLITE_NOTADB)
      error_ = QStringLiteral("%1: wrong passphrase, or not a topology database").arg(path);
    else
      fail(QStringLiteral("%1: cannot read the database").arg(path));
    close();
    return false;
  }
  return true;
}

bool TopologyDatabase::exec(std::string_view sql)
{
  if (!db_)
    return fail(QStringLiteral("the database is not open"));
  const std::string text(sql);
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    return fail(QStringLiteral("\"%1\" failed").arg(fromStd(text)));
  return true;
}

TopologyDatabase::Statement TopologyDatabase::prepare(std::string_view sql)
{
  if (!db_) {
    fail(QStringLiteral("the database is not open"));
    return Statement();
  }
  sqlite3_stmt *stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql.data(), int(sql.size()), &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    fail(QStringLiteral("cannot prepare \"%1\"").arg(fromStd(std::string(sql))));
    return Statement();
  }
  return Statement(stmt, connection_);
}

// --- Store operations ----------------------------------------------------------------------

bool TopologyDatabase::isPlainTableName(QStringView name)
{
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
  error_ =
      QStringLiteral("\"%1\" is not a plain table name (letters, digits and _ only)").arg(table);
  return false;
}

bool TopologyDatabase::checkNames(const TopologyTableNames &names)
{
  if (!checkTable(names.lineTable) || !checkTable(names.moduleTable))
    return false;
  if (names.lineTable.compare(names.moduleTable, Qt::CaseInsensitive) == 0) {
    error_ = QStringLiteral("the line table and the module table must have different names");
    return false;
  }
  return true;
}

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
  return txn.isActive() && recreateTables(names) && txn.commit();
}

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
  stmt.reset();
  return rc;
}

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

bool TopologyDatabase::insertModule(const QString &table, const DevsmodInfo &row)
{
  if (!checkTable(table))
    return false;
  const std::string sql = topologysql::withTable(topologysql::kInsertModule, utf8(table));
  Statement stmt = prepare(sql);
  if (!stmt.isValid() || insertModuleRow(stmt, row) != SQLITE_DONE) {
    qCDebug(lcTopology) << "insert to modDevtable error:" << sql.c_str();
    return fail(QStringLiteral("module %1 was not stored").arg(row.ModID));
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
    return fail(QStringLiteral("line %1 was not stored").arg(row.LineID));
  }
  qCDebug(lcTopology, "insert to table sucessfully--------------");
  return true;
}

bool TopologyDatabase::saveAll(const TopologyTableNames &names, const QList<DevsmodInfo> &modules,
                               const QList<TopologyLineRow> &lines, SaveReport *report)
{
  if (!checkNames(names))
    return false;
  SaveReport local;
  SaveReport &out = report ? *report : local;
  out = SaveReport();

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
      out.skipped << QStringLiteral("module %1").arg(row.ModID);
    } else {
      qCDebug(lcTopology) << "insert to modDevtable error:" << moduleSql.c_str();
      return fail(QStringLiteral("saving module %1 failed, nothing was saved").arg(row.ModID));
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
      out.skipped << QStringLiteral("line %1").arg(row.LineID);
    } else {
      qCDebug(lcTopology) << "insert to table error:" << lineSql.c_str();
      return fail(QStringLiteral("saving line %1 failed, nothing was saved").arg(row.LineID));
    }
  }
  moduleStmt = Statement();
  lineStmt = Statement();
  if (!txn.commit()) {
    error_ = QStringLiteral("saving the drawing failed, nothing was saved: ") + error_;
    return false;
  }
  return true;
}

bool TopologyDatabase::tableExists(const QString &table, bool *exists)
{
  Statement stmt = prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1 "
                           "COLLATE NOCASE");
  if (!stmt.isValid())
    return false;
  stmt.bind(1, table);
  const int rc = stmt.step();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    return fail(QStringLiteral("cannot read the schema"));
  *exists = rc == SQLITE_ROW;
  return true;
}

bool TopologyDatabase::readModules(const QString &table, QList<DevsmodInfo> &out)
{
  bool exists = false;
  if (!checkTable(table) || !tableExists(table, &exists))
    return false;
  if (!exists)
    return true;
  Statement stmt = prepare(topologysql::withTable(topologysql::kSelectAll, utf8(table)));
  if (!stmt.isValid())
    return false;
  if (stmt.columnCount() < topologysql::kModuleColumnCount) {
    error_ = QStringLiteral("table %1 has %2 columns, a module table has %3")
                 .arg(table)
                 .arg(stmt.columnCount())
                 .arg(topologysql::kModuleColumnCount);
    return false;
  }
  QList<DevsmodInfo> rows;
  int rc;
  while ((rc = stmt.step()) == SQLITE_ROW) {
    DevsmodInfo r;
    r.ModID = stmt.columnInt(0);
    r.modLx = stmt.columnInt(1);
    r.modLy = stmt.columnInt(2);
    r.modWidth = stmt.columnInt(3);
    r.modHeight = stmt.columnInt(4);
    r.appID = stmt.columnInt(5);
    r.deviceID = stmt.columnInt(6);
    r.lineNumOfHV7 = stmt.columnInt(7);
    r.txtFlag = stmt.columnInt(8);
    r.deviceName = stmt.columnText(9);
    r.labelTxt = stmt.columnText(10);
    r.DeviceInfo = stmt.columnText(11);
    r.headInfo = stmt.columnText(12);
    rows.append(std::move(r));
  }
  if (rc != SQLITE_DONE)
    return fail(QStringLiteral("reading table %1 failed").arg(table));
  out.append(rows);
  return true;
}

bool TopologyDatabase::readLines(const QString &table, QList<TopologyLineRow> &out)
{
  bool exists = false;
  if (!checkTable(table) || !tableExists(table, &exists))
    return false;
  if (!exists)
    return true;
  Statement stmt = prepare(topologysql::withTable(topologysql::kSelectAll, utf8(table)));
  if (!stmt.isValid())
    return false;
  if (stmt.columnCount() < topologysql::kLineColumnCount) {
    error_ = QStringLiteral("table %1 has %2 columns, a line table has %3")
                 .arg(table)
                 .arg(stmt.columnCount())
                 .arg(topologysql::kLineColumnCount);
    return false;
  }
  QList<TopologyLineRow> rows;
  int rc;
  while ((rc = stmt.step()) == SQLITE_ROW) {
    TopologyLineRow r;
    r.LineID = stmt.columnText(0);
    r.Linewidth = stmt.columnInt(1);
    r.LineColor = stmt.columnInt(2);
    r.isDotPre = stmt.columnInt(3);
    r.isDotTail = stmt.columnInt(4);
    r.LineNumOfHV7 = stmt.columnInt(5);
    r.fromAppID = stmt.columnInt(6);
    r.fModID = stmt.columnInt(7);
    r.fportindex = stmt.columnInt(8);
    r.toAppID = stmt.columnInt(9);
    r.tModID = stmt.columnInt(10);
    r.jportindex = stmt.columnInt(11);
    r.jportType = stmt.columnInt(12);
    r.isShow = stmt.columnInt(13);
    r.linePters = stmt.columnText(14);
    rows.append(std::move(r));
  }
  if (rc != SQLITE_DONE)
    return fail(QStringLiteral("reading table %1 failed").arg(table));
  out.append(rows);
  return true;
}

bool TopologyDatabase::integrityCheck(QStringList *problems)
{
  Statement stmt = prepare("PRAGMA integrity_check");
  if (!stmt.isValid())
    return false;
  QStringList found;
  int rc;
  while ((rc = stmt.step()) == SQLITE_ROW)
    found << stmt.columnText(0);
  if (rc != SQLITE_DONE) {
    found << QString::fromUtf8(sqlite3_errmsg(db_));
  }
  const bool ok = found == QStringList{QStringLiteral("ok")};
  if (problems)
    *problems = ok ? QStringList() : found;
  if (!ok)
    error_ = QStringLiteral("%1: the database is damaged").arg(path_);
  return ok;
}

bool TopologyDatabase::rekey(const QString &inPath, QByteArrayView inPassphrase,
                             const QString &outPath, QByteArrayView outPassphrase, QString *error)
{
  auto failWith = [error](const QString &text) {
    if (error)
      *error = text;
    return false;
  };
  // A journal beside the target would be rolled back into the new file when it is next opened.
  if (QFileInfo(outPath + QStringLiteral("-journal")).size() > 0)
    return failWith(QStringLiteral("%1: a journal lies beside it; open it once to recover the "
                                   "interrupted save, or remove the journal")
                        .arg(outPath));
  TopologyDatabase source;
  if (!source.open(inPath, inPassphrase, Mode::ReadOnly))
    return failWith(source.errorText());
  // A read transaction holds the shared lock, so no writer changes the pages under us.
  if (!source.exec("BEGIN") || !source.exec("SELECT count(*) FROM sqlite_schema"))
    return failWith(source.errorText());

  QFile in(inPath);
  if (!in.open(QIODevice::ReadOnly))
    return failWith(QStringLiteral("%1: %2").arg(inPath, in.errorString()));
  QByteArray pages = in.readAll();
  if (in.error() != QFileDevice::NoError)
    return failWith(QStringLiteral("%1: %2").arg(inPath, in.errorString()));
  if (pages.size() % qsizetype(PageCipher::kBlockSize) != 0)
    return failWith(QStringLiteral("%1: the size is not a whole number of pages").arg(inPath));
  if (PageCipher *c = source.vfs()->cipher(); c && !c->decrypt(pages.data(), pages.size()))
    return failWith(QStringLiteral("deciphering %1 failed").arg(inPath));
  source.close();

  if (!outPassphrase.isEmpty()) {
    PageCipher cipher(outPassphrase);
    if (!cipher.isValid() || !cipher.encrypt(pages.data(), pages.size()))
      return failWith(QStringLiteral("enciphering for %1 failed").arg(outPath));
  }
  QSaveFile out(outPath);
  if (!out.open(QIODevice::WriteOnly) || out.write(pages) != pages.size() || !out.commit())
    return failWith(QStringLiteral("%1: %2").arg(outPath, out.errorString()));
  return true;
}

// --- Point list text -----------------------------------------------------------------------

std::optional<QList<QPoint>> TopologyDatabase::fetchPoints(QStringView text)
{
  QList<QPoint> points;
  const qsizetype n = text.size();
  qsizetype i = 0;
  auto skipBlanks = [&] {
    while (i < n && text[i].unicode() <= ' ')
      ++i;
  };
  // A decimal integer, blanks around it allowed; a leading "-" is its sign.
  auto number = [&](int *value) {
    skipBlanks();
    const qsizetype start = i;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
      ++i;
    const qsizetype digits = i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 0x80)
      ++i;
    if (i == digits)
      return false;
    bool ok = false;
    *value = text.mid(start, i - start).toInt(&ok);
    skipBlanks();
    return ok;
  };

  skipBlanks();
  if (i == n)
    return points;
  for (;;) {
    int x = 0, y = 0;
    if (!number(&x) || i >= n || text[i] != u':')
      return std::nullopt;
    ++i;
    if (!number(&y))
      return std::nullopt;
    points.append(QPoint(x, y));
    if (i == n)
      return points;
    if (text[i] != u'-')
      return std::nullopt;
    if (++i == n)
      return points; // a separator at the very end was always read as ending the list
  }
}

QString TopologyDatabase::pointsText(const QList<QPoint> &points)
{
  QString out;
  for (qsizetype k = 0; k < points.size(); ++k) {
    if (k > 0)
      out += u'-';
    out += QString::number(points[k].x()) + u':' + QString::number(points[k].y());
  }
  return out;
}

} // namespace Kelvo
