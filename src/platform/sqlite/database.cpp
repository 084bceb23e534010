/*
 * Wraps SQLite's C interface in owning objects and turns the result codes it checks into
 * exceptions. A Database vets the path, opens one connection and hands out Statements. Each
 * Statement is prepared, bound, stepped, then read column by column. Statements borrow the
 * connection's raw handle for their error messages, so use them only while their Database lives.
 */
#include "platform/sqlite/database.h"

#include <cctype>
#include <string>

namespace eng::sqlite {
namespace {

// A path as URI text: everything but unreserved characters and '/' escaped.
std::string percentEncoded(std::string_view path) {
  std::string out;
  // Unsigned, since isalnum takes no negative value and the shift below must give 0 to 15.
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      constexpr char kHex[] = "0123456789ABCDEF";
      // High half first: a '?' (0x3F) becomes "%3F", so it cannot start the URI's query part.
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// SQLite would wait for ever on a pipe, and has no use for a folder or a device.
void requireRegularFiles(const std::filesystem::path& file) {
  for (const char* companion : {"", "-wal", "-shm", "-journal"}) {
    const std::filesystem::path path = file.string() + companion;
    std::error_code unreadable;
    const std::filesystem::file_type type = std::filesystem::status(path, unreadable).type();
    // A missing file passes, and so does one whose status cannot be read; that is left to the
    // open.
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular && !unreadable)
      throw std::runtime_error(path.string() + " is not a regular file");
  }
}

}  // namespace

// Reads the connection's latest failure, so build it before any other call on that connection. The
// mask drops the extended part of a code: 517 (0x205) becomes 5, SQLITE_BUSY.
Error::Error(sqlite3* db) : std::runtime_error(sqlite3_errmsg(db)), code_(sqlite3_errcode(db) & 0xff) {}

bool Error::corrupt() const { return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT; }

bool Error::busy() const { return code_ == SQLITE_BUSY; }

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  sqlite3_stmt* statement = nullptr;
  // Compiles only the first statement in the text; use Database::exec for several.
  const int result = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
  statement_.reset(statement);
  check(result);
}

// Indexes count from 1, matching ?1 in the SQL.
Statement& Statement::bind(int index, std::int64_t value) {
  check(sqlite3_bind_int64(statement_.get(), index, value));
  return *this;
}

// SQLITE_TRANSIENT has SQLite copy the text, so the view may die after the call.
Statement& Statement::bind(int index, std::string_view text) {
  // An empty view may have no data pointer, which SQLite would bind as NULL.
  check(sqlite3_bind_text64(statement_.get(), index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8));
  return *this;
}

bool Statement::step() {
  const int result = sqlite3_step(statement_.get());
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  throw Error(db_);
}

// Ask before text(), whose conversion can leave the reported type undefined.
int Statement::type(int column) const { return sqlite3_column_type(statement_.get(), column); }

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }

std::string_view Statement::text(int column) const {
  // Text before bytes: the first call may convert the value, and the length must be the converted
  // one. The view lasts only until the next step or the statement's end; NULL reads as empty.
  const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  return chars ? std::string_view(chars, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column)))
               : std::string_view();
}

void Statement::check(int result) const {
  if (result != SQLITE_OK) throw Error(db_);
}

Database::Database(const std::filesystem::path& file, Access access) {
  if (file != ":memory:") requireRegularFiles(file);
  const std::u8string name = file.u8string();
  sqlite3* db = nullptr;
  // Immutable: a write-ahead-log file can then be read where its -shm cannot be made.
  const std::string readOnlyUri =
      "file:" + percentEncoded(reinterpret_cast<const char*>(name.c_str())) + "?immutable=1";
  const int result = access == Access::readWrite
                         ? sqlite3_open_v2(reinterpret_cast<const char*>(name.c_str()), &db,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                         : sqlite3_open_v2(readOnlyUri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  db_.reset(db);  // a failed open still hands back a handle to close
  // Error copies the message before unwinding closes the handle.
  if (result != SQLITE_OK) throw Error(db);
}

void Database::exec(const std::string& sql) {
  if (sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) throw Error(db_.get());
}

Statement Database::prepare(std::string_view sql) { return Statement(db_.get(), sql); }

void Database::checkpointOnClose(bool enabled) {
  // SQLite's switch is a negative one, hence the inversion.
  sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, static_cast<int*>(nullptr));
}

}  // namespace eng::sqlite
