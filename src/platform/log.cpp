#include "platform/log.h"

#include <cerrno>
#include <string>
#include <system_error>

namespace eng {
namespace {

constexpr int keptCopies = 3;

// Copy 0 is the file itself.
std::filesystem::path copy(const std::filesystem::path& file, int n) {
  if (n == 0) return file;
  return file.parent_path() / (file.stem().string() + "." + std::to_string(n) + file.extension().string());
}

// Renaming whatever stands at the path would carry a user's folder away with the logs.
void checkOnlyLogsStand(const std::filesystem::path& file) {
  for (int n = 0; n < keptCopies; ++n) {
    std::error_code missing;
    const auto status = std::filesystem::symlink_status(copy(file, n), missing);
    if (status.type() != std::filesystem::file_type::not_found && status.type() != std::filesystem::file_type::regular)
      throw LogPathError("log: " + copy(file, n).string() + " is not a log file; not writing the log there");
  }
}

void rotate(const std::filesystem::path& file) {
  checkOnlyLogsStand(file);
  std::error_code missing;  // a copy not there yet has nothing to move
  for (int n = keptCopies; n > 0; --n) std::filesystem::rename(copy(file, n - 1), copy(file, n), missing);
}

// The line and its end in one write, even to unbuffered standard error, so that lines
// from several threads stay whole; formatted on the stack, as the game logs in play.
void put(std::FILE* to, std::string_view text) {
  std::fprintf(to, "%.*s\n", static_cast<int>(text.size()), text.data());
  std::fflush(to);
}

}  // namespace

Log::Log(Echo echo) : echo_(echo) {}

Log::Log(const std::filesystem::path& file, Echo echo) : echo_(echo) {
  std::error_code ignored;  // a folder that cannot be made shows in the open below
  std::filesystem::create_directories(file.parent_path(), ignored);
  rotate(file);
  file_.reset(std::fopen(file.c_str(), "w"));
  if (file_) return;
  const std::string reason = std::generic_category().message(errno);
  line("log: cannot open " + file.string() + " (" + reason + "); logging to standard error only");
}

void Log::line(std::string_view text) {
  const std::lock_guard lock(mutex_);
  if (echo_ == Echo::toStderr) put(stderr, text);
  if (file_) put(file_.get(), text);
}

}  // namespace eng
