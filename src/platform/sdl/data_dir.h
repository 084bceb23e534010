#pragma once

#include <filesystem>

namespace eng {

// The per-user folder for progress and logs, made if missing.
std::filesystem::path defaultDataDir();

}  // namespace eng
