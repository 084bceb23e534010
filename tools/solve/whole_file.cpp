/*
 * Writes text to a file through a temporary and a rename, or directly when the target exists and
 * is not a regular file.
 */
#include "whole_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void cannotWrite(const fs::path& file, int error) {
  throw std::runtime_error("cannot write " + file.string() + ": " + std::strerror(error ? error : EIO));
}

void writeTo(const fs::path& file, const std::string& text) {
  // Cleared so that an older error isn't reported as this one's reason.
  errno = 0;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Brings out errors, such as a full disk, that buffering would hide until later.
  out.flush();
  if (!out) cannotWrite(file, errno);
  out.close();
  if (!out) cannotWrite(file, errno);
}

}  // namespace

void writeWholeFile(const fs::path& file, const std::string& text) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) return writeTo(file, text);
  fs::path temporary = file;
  // In the same folder, since a rename cannot cross file systems.
  temporary += ".partial";
  writeTo(temporary, text);
  fs::rename(temporary, file, ec);
  if (ec) {
    // Saved first, because the removal overwrites ec.
    const int error = ec.value();
    fs::remove(temporary, ec);
    cannotWrite(file, error);
  }
}
