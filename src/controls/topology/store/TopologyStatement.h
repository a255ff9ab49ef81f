// A prepared SQLite statement, finalized with the object. It can keep its connection alive
// (any shared owner of the handle) until it is gone, so that a statement never outlives the
// handle it runs on.
#pragma once

#include <QString>

#include <memory>

struct sqlite3_stmt;

namespace Kelvo {

class TopologyStatement
{
public:
  TopologyStatement() = default;
  TopologyStatement(sqlite3_stmt *stmt, std::shared_ptr<const void> keepAlive);
  TopologyStatement(TopologyStatement &&other) noexcept;
  TopologyStatement &operator=(TopologyStatement &&other) noexcept;
  TopologyStatement(const TopologyStatement &) = delete;
  TopologyStatement &operator=(const TopologyStatement &) = delete;
  ~TopologyStatement();

  bool isValid() const { return stmt_ != nullptr; }
  bool bind(int index, qint32 value);
  bool bind(int index, const QString &text); // as UTF-8
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step();
  void reset();
  int columnCount() const;
  qint32 columnInt(int column) const;
  qint64 columnInt64(int column) const;
  QString columnText(int column) const; // NULL reads as an empty text

private:
  sqlite3_stmt *stmt_ = nullptr;
  std::shared_ptr<const void> keepAlive_;
};

} // namespace Kelvo
