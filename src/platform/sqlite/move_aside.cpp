/*
 * Renames a database and its companions as one set, under a UTC-stamped name that none of them has
 * taken.
 */
#include "platform/sqlite/move_aside.h"

#include <array>
#include <ctime>
#include <string>

namespace eng::sqlite {
namespace {

// SQLite pairs a database with its companions by these suffixes, so the moved set still opens whole.
constexpr std::array<const char*, 3> companions{"", "-wal", "-shm"};

std::string utcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
  return text.data();
}

// A leftover "-wal" alone counts too, or the moved database would be paired with a log not its
// own.
bool taken(const std::string& name) {
  for (const char* suffix : companions)
    if (std::filesystem::exists(name + suffix)) return true;
  return false;
}

}  // namespace

std::filesystem::path moveAside(const std::filesystem::path& file) {
  const std::string stamped = file.string() + ".corrupt-" + utcNow();
  std::string target = stamped;
  // Moves within the same second share a stamp: the second gets "-2", the third "-3".
  for (int n = 2; taken(target); ++n) target = stamped + "-" + std::to_string(n);
  for (const char* suffix : companions) {
    const std::filesystem::path from = file.string() + suffix;
    if (std::filesystem::exists(from)) std::filesystem::rename(from, target + suffix);
  }
  return target;
}

}  // namespace eng::sqlite
