// One connection to the encrypted topology database ("iomLib"), opened through its own
// EncryptedVfs, with the statements of the file format: re-creating the tables, inserting
// and reading module and line rows, and saving a whole drawing in one transaction.
// Failures are reported as false plus errorText(); nothing here throws.
#pragma once

#include "controls/topology/store/EncryptedVfs.h"
#include "controls/topology/store/StoreText.h"
#include "controls/topology/store/TopologyDatabaseRows.h"
#include "controls/topology/store/TopologyStatement.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string_view>

class QSettings;
struct sqlite3;
struct sqlite3_stmt;

namespace Kelvo {

class TopologyDatabase
{
public:
  enum class Mode { ReadWriteCreate, ReadOnly };

  static constexpr char kDefaultFileName[] = "iomLib";
  static constexpr char kDefaultPassphrase[] = "tavolinepr731";
  static constexpr char kPassphraseSettingKey[] = "topology/passphrase";

  // The passphrase setting, with its default when the setting is absent.
  static QByteArray passphraseSetting(const QSettings &settings);

  struct Connection;

  // A prepared statement; it keeps its connection (and the key) alive until it is gone,
  // even past TopologyDatabase::close().
  using Statement = TopologyStatement;

  // The most rows a drawing may hold. A file with more is refused from its row counts,
  // before any row is read.
  static constexpr qint64 kMaxModules = 10000;
  static constexpr qint64 kMaxLines = 100000;

  // BEGIN IMMEDIATE on construction; rolled back on destruction unless committed.
  class Transaction
  {
  public:
    explicit Transaction(TopologyDatabase &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    bool isActive() const { return active_; }
    bool commit();

  private:
    TopologyDatabase &db_;
    bool active_ = false;
  };

  struct SaveReport
  {
    int modulesWritten = 0;
    int linesWritten = 0;
    QStringList skipped; // rows refused by a key constraint, the first row of a key stays
  };

  TopologyDatabase() = default;
  ~TopologyDatabase();
  TopologyDatabase(const TopologyDatabase &) = delete;
  TopologyDatabase &operator=(const TopologyDatabase &) = delete;

  // Opens (read-write mode: creates when missing) the file with the passphrase; an empty
  // passphrase opens a plain SQLite file. An existing file is checked before SQLite touches
  // it: one that is too large, a wrong passphrase, a foreign or damaged header or a journal
  // that is not this file's fails here and leaves the files as they are. Read-only mode never
  // writes: it also refuses a file whose interrupted save has left a journal to roll back
  // (recover() rolls it back into a copy).
  bool open(const QString &path, QByteArrayView passphrase, Mode mode = Mode::ReadWriteCreate);
  void close();
  bool isOpen() const { return db_ != nullptr; }
  const QString &errorText() const { return error_.shown; }
  // The same reason in the language installed and in English.
  const StoreText &error() const { return error_; }
  const QString &path() const { return path_; }
  sqlite3 *handle() const { return db_; }
  EncryptedVfs *vfs() const { return vfs_; }

  bool exec(std::string_view sql);
  Statement prepare(std::string_view sql);

  // Drops and re-creates both tables, in one transaction.
  bool createTables(const TopologyTableNames &names);
  // One row each, in a transaction of its own; a duplicate key fails and keeps the old row.
  bool insertModule(const QString &table, const DevsmodInfo &row);
  bool insertLine(const QString &table, const TopologyLineRow &row);
  // The whole drawing in one transaction: re-create both tables, then every row. A row whose
  // key is already taken is skipped (and listed in the report); any other failure rolls the
  // whole save back and leaves the previous drawing as it was. A drawing over the limits is
  // refused before the file is touched.
  bool saveAll(const TopologyTableNames &names, const QList<DevsmodInfo> &modules,
               const QList<TopologyLineRow> &lines, SaveReport *report = nullptr);
  // Whether the file holds a drawing: the two tables of the store, each as the store creates
  // it, with their key indexes and nothing else (no other table, view, trigger or index),
  // and no more rows than the limits. False with the reason (and the counts) in errorText().
  bool checkDrawing(const TopologyTableNames &names);
  // Append every row of the table to `out`. A table that is missing, not the store's own or
  // holds more rows than its limit fails before any row is read. On failure `out` is left
  // unchanged.
  bool readModules(const QString &table, QList<DevsmodInfo> &out);
  bool readLines(const QString &table, QList<TopologyLineRow> &out);
  // PRAGMA integrity_check; true and an empty list when SQLite answers "ok".
  bool integrityCheck(QStringList *problems = nullptr);

  // Rolls the journal an interrupted save left beside inPath back into a copy written to
  // outPath (under the same passphrase); inPath and its journal stay as they are. *badInput
  // tells whether a failure lay in the input (no journal, wrong passphrase, damage) rather
  // than in writing outPath.
  static bool recover(const QString &inPath, QByteArrayView passphrase, const QString &outPath,
                      QString *error, bool *badInput = nullptr);

  // Writes the database at inPath, read under inPassphrase, to outPath under outPassphrase
  // (empty: plain). The pages are copied as they are, so the same passphrase gives a
  // byte-identical copy. outPath is replaced atomically and may equal inPath.
  static bool rekey(const QString &inPath, QByteArrayView inPassphrase, const QString &outPath,
                    QByteArrayView outPassphrase, QString *error);

  // Table names come from properties; only plain identifiers ([A-Za-z_][A-Za-z0-9_]*) are
  // ever put into a statement.
  static bool isPlainTableName(QStringView name);

  // The point list text: "x:y" pairs joined by "-", e.g. "12:40-80:40-80:95". A "-" that
  // starts a number (at the start, after ":" or after a separating "-") is its sign.
  // Empty text gives no points; nullopt when the text is not such a list.
  static std::optional<QList<QPoint>> fetchPoints(QStringView text);
  static QString pointsText(const QList<QPoint> &points);

private:
  bool fail(const StoreText &what);
  bool checkNames(const TopologyTableNames &names);
  bool checkTable(const QString &table);
  bool recreateTables(const TopologyTableNames &names);
  // The table is in the schema exactly as `createSql` makes it.
  bool isStoreTable(const QString &table, const std::string &createSql, bool *found);
  bool checkStoreTable(const QString &table, const std::string &createSql, const char *kind);
  bool countRows(const QString &table, const char *kind, qint64 limit);
  template <class Row>
  bool readRows(const QString &table, const char *kind, const std::string &createSql, qint64 limit,
                int columns, void (*fill)(const Statement &, Row &), QList<Row> &out);
  int insertModuleRow(Statement &stmt, const DevsmodInfo &row);
  int insertLineRow(Statement &stmt, const TopologyLineRow &row);

  std::shared_ptr<Connection> connection_;
  sqlite3 *db_ = nullptr;       // connection_->db, while open
  EncryptedVfs *vfs_ = nullptr; // connection_->vfs, while open
  QString path_;
  StoreText error_;
};

} // namespace Kelvo
