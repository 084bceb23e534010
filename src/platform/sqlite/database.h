#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace eng::sqlite {

// A failed SQLite call, with SQLite's own message.
class Error : public std::runtime_error {
 public:
  explicit Error(sqlite3* db);
  // The bytes are not a sound database, as opposed to the file being out of reach.
  bool corrupt() const;
  // Another connection holds the lock.
  bool busy() const;

 private:
  int code_;
};

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, std::string_view text);
  // Runs to the next row; false once there is none.
  bool step();
  int type(int column) const;
  std::int64_t integer(int column) const;
  std::string_view text(int column) const;

 private:
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  void check(int result) const;

  sqlite3* db_;
  std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

// One connection: reading and writing, making the file if missing; or only reading a
// file that nothing writes meanwhile (read-only media). Refuses, with a
// std::runtime_error, a path or companion file that is there but is no regular file.
class Database {
 public:
  enum class Access { readWrite, readOnly };
  explicit Database(const std::filesystem::path& file, Access access = Access::readWrite);
  // Runs one or more statements, ignoring their rows.
  void exec(const std::string& sql);
  Statement prepare(std::string_view sql);
  // Whether closing folds the write-ahead log into the file and removes it and the shared-memory file.
  void checkpointOnClose(bool enabled);

 private:
  struct Close {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  std::unique_ptr<sqlite3, Close> db_;
};

}  // namespace eng::sqlite
