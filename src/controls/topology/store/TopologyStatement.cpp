/*
 * Runs one prepared SQLite statement: bind() fills its parameters, step() is repeated while it
 * gives SQLITE_ROW, the column getters read the current row, and reset() readies the next run.
 * Failures come back as false or as SQLite's code. Parameter indexes count from 1, columns from 0.
 */
#include "controls/topology/store/TopologyStatement.h"

#include <sqlite3.h>

namespace Kelvo {

TopologyStatement::TopologyStatement(sqlite3_stmt *stmt, std::shared_ptr<const void> keepAlive)
    : stmt_(stmt), keepAlive_(std::move(keepAlive))
{}

TopologyStatement::TopologyStatement(TopologyStatement &&other) noexcept
    : stmt_(other.stmt_), keepAlive_(std::move(other.keepAlive_))
{
  // With two owners the same statement would be finalized twice.
  other.stmt_ = nullptr;
}

TopologyStatement &TopologyStatement::operator=(TopologyStatement &&other) noexcept
{
  if (this != &other) {
    sqlite3_finalize(stmt_); // before the handle it runs on may go
    stmt_ = other.stmt_;
    other.stmt_ = nullptr;
    keepAlive_ = std::move(other.keepAlive_);
  }
  return *this;
}

TopologyStatement::~TopologyStatement()
{
  sqlite3_finalize(stmt_); // before keepAlive_ lets go of the handle
}

bool TopologyStatement::bind(int index, qint32 value)
{
  return sqlite3_bind_int(stmt_, index, value) == SQLITE_OK;
}

bool TopologyStatement::bind(int index, const QString &text)
{
  const QByteArray b = text.toUtf8();
  // SQLITE_TRANSIENT has SQLite copy the bytes, as b is gone on return.
  return sqlite3_bind_text(stmt_, index, b.constData(), int(b.size()), SQLITE_TRANSIENT) ==
         SQLITE_OK;
}

int TopologyStatement::step()
{
  return sqlite3_step(stmt_);
}

void TopologyStatement::reset()
{
  sqlite3_reset(stmt_);
  // sqlite3_reset keeps the bound values; this sets them to NULL.
  sqlite3_clear_bindings(stmt_);
}

int TopologyStatement::columnCount() const
{
  return sqlite3_column_count(stmt_);
}

qint32 TopologyStatement::columnInt(int column) const
{
  return sqlite3_column_int(stmt_, column);
}

qint64 TopologyStatement::columnInt64(int column) const
{
  return sqlite3_column_int64(stmt_, column);
}

QString TopologyStatement::columnText(int column) const
{
  const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, column));
  if (!text)
    return QString();
  // Asked after the text, so the length is that of its UTF-8 form.
  return QString::fromUtf8(text, sqlite3_column_bytes(stmt_, column));
}

} // namespace Kelvo
