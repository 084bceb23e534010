#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class Log;

// The game's progress: 32-bit integers and strings under text keys, in one SQLite file.
// A key holds one value of either kind. Never throws into the game: when the file cannot
// be written (a full disk, read-only media) the values live in memory, the log and the
// player are told once, and every later change tries the file again, writing all it lacks.
class Store {
 public:
  // Given the reason, for the player's eyes.
  using TellPlayer = std::function<void(const std::string& message)>;
  // Called after every write the file has taken and once closed, for files that
  // need one more step to last (the page's, see platform/saved_files.h).
  using AfterWrite = std::function<void()>;
  // A file holding anything but our store is moved aside and replaced by an empty one; a
  // stored value this build cannot hold (an integer past 32 bits) is logged and read as
  // absent. A store that can only be read is read; anything but a regular file there (a
  // folder, a pipe) is not opened at all, as a store that cannot be written. The log
  // must outlive the store.
  Store(const std::filesystem::path& file, Log& log, AfterWrite afterWrite = {});
  ~Store();
  // Who tells the player; told at once of a problem met before (opening read-only media).
  // Empty for no one.
  void tellPlayerWith(TellPlayer tell);

  // The default when the key is missing or holds the other kind.
  int getInt(std::string_view key, int def) const;
  std::string getString(std::string_view key, std::string_view def) const;
  // On disk when the call returns, unless the file cannot be written (see above). In
  // the page "on disk" is the page's memory until afterWrite's copy into the
  // browser's database completes, a moment later: a tab closed in that moment
  // loses the write.
  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);
  // All of them in one transaction: a crash leaves the file with every one or none.
  void setInts(const std::vector<std::pair<std::string, int>>& values);
  void deleteAll();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace eng
