#include "platform/sdl/asset_roots.h"

namespace fs = std::filesystem;

namespace eng {

std::vector<fs::path> assetRoots(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::canonical(fs::path(argv0), ec);
  fs::path installed = exe.parent_path().parent_path() / "share" / "slingfall" / "assets";
  if (!ec && fs::is_directory(installed, ec)) return {installed};
  return {SLINGFALL_ASSET_DIR, SLINGFALL_GENERATED_DIR};
}

}  // namespace eng
