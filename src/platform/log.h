#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>

namespace eng {

// Something other than a log file stands where the log would go.
class LogPathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Plain lines to standard error and a file, each flushed as written so a crash loses none.
class Log {
 public:
  enum class Echo { toStderr, silent };
  // The file's name in the data folder.
  static constexpr std::string_view defaultFileName = "log.txt";

  // Standard error only.
  explicit Log(Echo echo = Echo::toStderr);
  // Shifts earlier runs' files along (log.txt -> log.1.txt -> log.2.txt -> log.3.txt) and starts afresh.
  // A file that cannot be opened is reported once; the lines then go to standard error only.
  // Only regular files are shifted: a folder, link or device at the path or one of its copies
  // throws LogPathError, and nothing is moved.
  explicit Log(const std::filesystem::path& file, Echo echo = Echo::toStderr);

  // Safe from any thread.
  void line(std::string_view text);

 private:
  struct Close {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  std::mutex mutex_;
  std::unique_ptr<std::FILE, Close> file_;
  Echo echo_;
};

}  // namespace eng
