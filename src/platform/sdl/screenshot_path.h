#pragma once
#include <filesystem>

namespace eng {

// A new file in `folder` named for the local time, e.g. slingfall-20250101-120000.png.
std::filesystem::path timestampedScreenshot(const std::filesystem::path& folder);

}  // namespace eng
