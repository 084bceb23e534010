#pragma once
#include <filesystem>
#include <vector>

namespace eng {

// An installed program finds its assets beside it (share/slingfall/assets); a
// build uses the source tree's and the generated sounds.
std::vector<std::filesystem::path> assetRoots(const char* argv0);

}  // namespace eng
