#pragma once

#include <filesystem>

namespace eng::sqlite {

// Renames a database with its -wal and -shm to "<name>.corrupt-<UTC time>", never over an earlier one.
// Returns the new name of the database; throws std::filesystem::filesystem_error when a rename fails.
std::filesystem::path moveAside(const std::filesystem::path& file);

}  // namespace eng::sqlite
