#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Log;

// The game's progress: 32-bit integers and strings under text keys, in one SQLite file.
// A key holds one value of either kind. Never throws into the game: a file it cannot use
// is reported once in the log, and the values then live in memory for the rest of the run.
class Store {
 public:
  // A file holding anything but our store is moved aside and replaced by an empty one.
  // The log must outlive the store.
  Store(const std::filesystem::path& file, Log& log);
  ~Store();

  // The default when the key is missing or holds the other kind.
  int getInt(std::string_view key, int def) const;
  std::string getString(std::string_view key, std::string_view def) const;
  // On disk when the call returns.
  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);
  void deleteAll();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace eng
