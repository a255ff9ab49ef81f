// The same save and load as bench_topology_store's BM_SaveLoadEncrypted, on SQLCipher
// (default settings, raw 256-bit key so no key derivation is timed), one transaction.
#include "TopologyDatabaseBenchRows.h"

#include "controls/topology/store/TopologyDatabaseSql.h"

#include <sqlcipher/sqlite3.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

using namespace Kelvo;

namespace {

// Writes the generated drawing to an SQLCipher file and reads it back, calling the SQLite C API
// directly. save and load each open their own keyed connection, so the read starts without the
// writer's connection. The statements come from topologysql, with the table name filled in. The
// benchmark compares the number of rows load returns with the number it asked save to write, which
// is how a partial read shows up.
const std::string kKeyPragma =
    "PRAGMA key = \"x'" + std::string(64, '0').replace(0, 26, "7461766f6c696e657072373331") + "'\"";

bool exec(sqlite3 *db, const std::string &sql)
{
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

sqlite3 *openKeyed(const std::string &file)
{
  sqlite3 *db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
          SQLITE_OK ||
      !exec(db, kKeyPragma) || !exec(db, "SELECT count(*) FROM sqlite_master")) {
    sqlite3_close_v2(db);
    return nullptr;
  }
  return db;
}

bool save(const std::string &file, const std::vector<topologybench::Module> &modules,
          const std::vector<topologybench::Line> &lines)
{
  sqlite3 *db = openKeyed(file);
  if (!db)
    return false;
  // The file still holds the tables of the previous iteration, so they are dropped before being
  // created again. The chain stops at the first statement that fails.
  bool ok = exec(db, "BEGIN IMMEDIATE") && exec(db, topologysql::dropTable("LineTable")) &&
            exec(db, topologysql::dropTable("DeviceModTable")) &&
            exec(db, topologysql::createLineTable("LineTable")) &&
            exec(db, topologysql::createModuleTable("DeviceModTable"));
  sqlite3_stmt *m = nullptr, *l = nullptr;
  const std::string mSql = topologysql::withTable(topologysql::kInsertModule, "DeviceModTable");
  const std::string lSql = topologysql::withTable(topologysql::kInsertLine, "LineTable");
  // Preparing an INSERT needs its table to exist, so this follows the creates. If it is not
  // reached, the statements stay null, which sqlite3_finalize accepts.
  ok = ok && sqlite3_prepare_v2(db, mSql.c_str(), -1, &m, nullptr) == SQLITE_OK &&
       sqlite3_prepare_v2(db, lSql.c_str(), -1, &l, nullptr) == SQLITE_OK;
  for (const auto &row : modules) {
    if (!ok)
      break;
    // SQLite numbers parameters from 1: the integers take 1 to 9 and the texts 10 to 13.
    for (int c = 0; c < 9; ++c)
      sqlite3_bind_int(m, c + 1, row.ints[c]);
    for (int c = 0; c < 4; ++c)
      sqlite3_bind_text(m, 10 + c, row.texts[c].c_str(), int(row.texts[c].size()),
                        SQLITE_TRANSIENT);
    ok = sqlite3_step(m) == SQLITE_DONE;
    // A stepped statement must be reset before it can take new bindings for the next row.
    sqlite3_reset(m);
  }
  for (const auto &row : lines) {
    if (!ok)
      break;
    sqlite3_bind_text(l, 1, row.id.c_str(), int(row.id.size()), SQLITE_TRANSIENT);
    for (int c = 0; c < 13; ++c)
      sqlite3_bind_int(l, c + 2, row.ints[c]);
    sqlite3_bind_text(l, 15, row.points.c_str(), int(row.points.size()), SQLITE_TRANSIENT);
    ok = sqlite3_step(l) == SQLITE_DONE;
    sqlite3_reset(l);
  }
  sqlite3_finalize(m);
  sqlite3_finalize(l);
  // After a failure COMMIT is not run, and closing the connection rolls the transaction back.
  ok = ok && exec(db, "COMMIT");
  sqlite3_close_v2(db);
  return ok;
}

// Returns the rows read from both tables. A failed open gives 0 and a failed prepare ends the
// count early, so the caller sees either as a mismatch.
size_t load(const std::string &file)
{
  sqlite3 *db = openKeyed(file);
  if (!db)
    return 0;
  size_t rows = 0;
  for (const char *table : {"DeviceModTable", "LineTable"}) {
    sqlite3_stmt *s = nullptr;
    const std::string sql = topologysql::withTable(topologysql::kSelectAll, table);
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
      break;
    const int columns = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW) {
      for (int c = 0; c < columns; ++c) {
        if (sqlite3_column_type(s, c) == SQLITE_TEXT) {
          std::string text(reinterpret_cast<const char *>(sqlite3_column_text(s, c)),
                           size_t(sqlite3_column_bytes(s, c)));
          benchmark::DoNotOptimize(text.data());
        } else {
          benchmark::DoNotOptimize(sqlite3_column_int(s, c));
        }
      }
      ++rows;
    }
    sqlite3_finalize(s);
  }
  sqlite3_close_v2(db);
  return rows;
}

void BM_SaveLoadSqlcipher(benchmark::State &state)
{
  const auto modules = topologybench::modules();
  const auto lines = topologybench::lines();
  const auto dir = std::filesystem::temp_directory_path() / "bench-topology-sqlcipher";
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "iomLib").string();
  std::filesystem::remove(file);
  for (auto _ : state) {
    if (!save(file, modules, lines) || load(file) != modules.size() + lines.size()) {
      state.SkipWithError("SQLCipher save or load failed");
      // Leaves by break rather than return, so the directory is still removed below.
      break;
    }
  }
  std::filesystem::remove_all(dir);
  state.SetItemsProcessed(state.iterations() * int64_t(modules.size() + lines.size()));
}

} // namespace

BENCHMARK(BM_SaveLoadSqlcipher)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
