#include "platform/sqlite/store_file.h"

#include <cstdint>
#include <utility>

namespace eng::sqlite {
namespace {

// "Slng": tells our file from any other SQLite database.
constexpr std::int64_t applicationId = 0x536C6E67;
constexpr std::int64_t schemaVersion = 1;
// Waits out another writer's commit without stalling the game for long.
constexpr int busyTimeoutMs = 1000;

Statement firstRow(Database& db, std::string_view sql) {
  Statement row = db.prepare(sql);
  if (!row.step()) throw UnusableFile(std::string(sql) + " gave no answer");
  return row;
}

// A file with no tables and no mark is one SQLite has just made.
bool blank(Database& db, std::int64_t id) {
  return id == 0 && firstRow(db, "SELECT count(*) FROM sqlite_master").integer(0) == 0;
}

// A file new to write-ahead logging needs the whole file to switch, and SQLite gives up
// at once on another writer there rather than wait (it could deadlock), so the wait is ours.
void useWriteAheadLog(Database& db) {
  constexpr int retryMs = 10;
  for (int waited = 0;; waited += retryMs) {
    try {
      db.exec("PRAGMA journal_mode = WAL");
      return;
    } catch (const Error& e) {
      if (!e.busy() || waited >= busyTimeoutMs) throw;
    }
    sqlite3_sleep(retryMs);
  }
}

void createSchema(Database& db) {
  db.exec(
      "BEGIN IMMEDIATE;"
      "CREATE TABLE IF NOT EXISTS entry (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
      "PRAGMA application_id = " +
      std::to_string(applicationId) +
      ";"
      "PRAGMA user_version = " +
      std::to_string(schemaVersion) +
      ";"
      "COMMIT");
}

}  // namespace

StoreFile::StoreFile(const std::filesystem::path& file, Access access) try : db_(file, access) {
  // Until the file proves ours, closing must leave its -wal and -shm as found, to be set aside whole.
  db_.checkpointOnClose(false);
  db_.exec("PRAGMA busy_timeout = " + std::to_string(busyTimeoutMs));
  if (const Statement check = firstRow(db_, "PRAGMA quick_check"); check.text(0) != "ok")
    throw UnusableFile("quick_check failed: " + std::string(check.text(0)));
  const std::int64_t id = firstRow(db_, "PRAGMA application_id").integer(0);
  const std::int64_t version = firstRow(db_, "PRAGMA user_version").integer(0);
  const bool fresh = blank(db_, id);
  if (!fresh && id != applicationId) throw UnusableFile("application id " + std::to_string(id) + " is not Slingfall's");
  if (!fresh && version != schemaVersion)
    throw UnusableFile("schema version " + std::to_string(version) + " is unknown to this build, which reads " +
                       std::to_string(schemaVersion));
  if (!fresh &&
      firstRow(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'entry'").integer(0) != 1)
    throw UnusableFile("it is marked as Slingfall's but has no entry table");
  if (access == Access::readOnly) {
    if (fresh) throw UnusableFile("it is empty, and read-only");
    return;
  }
  useWriteAheadLog(db_);
  // FULL syncs the log on every commit, so a completed write survives a power cut.
  db_.exec("PRAGMA synchronous = FULL");
  if (fresh) createSchema(db_);
  db_.checkpointOnClose(true);
} catch (const Error& e) {
  if (e.corrupt()) throw UnusableFile(e.what());
}

StoreFile::Contents StoreFile::readAll() {
  Contents read;
  for (Statement row = db_.prepare("SELECT key, value FROM entry"); row.step();) {
    if (row.type(1) == SQLITE_INTEGER) {
      const std::int64_t value = row.integer(1);
      // Wrapped into an int it would read as some other number of stars or points.
      if (std::in_range<int>(value))
        read.entries.emplace(row.text(0), static_cast<int>(value));
      else
        read.unusable.push_back("\"" + std::string(row.text(0)) + "\" holds " + std::to_string(value) +
                                ", outside the 32-bit range");
    } else if (row.type(1) == SQLITE_TEXT) {
      read.entries.emplace(row.text(0), std::string(row.text(1)));
    }
  }
  return read;
}

void StoreFile::put(std::string_view key, const StoreValue& value) {
  Statement replace = db_.prepare("INSERT OR REPLACE INTO entry (key, value) VALUES (?1, ?2)");
  replace.bind(1, key);
  std::visit([&replace](const auto& held) { replace.bind(2, held); }, value);
  replace.step();
}

void StoreFile::clear() { db_.prepare("DELETE FROM entry").step(); }

template <class Change>
void StoreFile::inTransaction(Change change) {
  db_.exec("BEGIN IMMEDIATE");
  try {
    change();
    db_.exec("COMMIT");
  } catch (const Error&) {
    try {
      db_.exec("ROLLBACK");
    } catch (const Error&) {
      // SQLite has already rolled back after an error such as a full disk.
    }
    throw;
  }
}

void StoreFile::putAll(const StoreEntries& entries) {
  inTransaction([&] {
    for (const auto& [key, value] : entries) put(key, value);
  });
}

void StoreFile::replaceAll(const StoreEntries& entries) {
  inTransaction([&] {
    clear();
    for (const auto& [key, value] : entries) put(key, value);
  });
}

}  // namespace eng::sqlite
