#include "platform/sdl/asset_roots.h"

#include <SDL.h>

#include <memory>

namespace fs = std::filesystem;

namespace eng {

namespace {

// Started by name from the menu, argv[0] is just "slingfall"; SDL knows the real folder.
fs::path programFolder(const char* argv0) {
  const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
  if (base) return fs::path(base.get());
  std::error_code ec;
  fs::path exe = fs::canonical(fs::path(argv0), ec);
  return ec ? fs::path() : exe.parent_path();
}

}  // namespace

std::vector<fs::path> assetRoots(const char* argv0) {
  std::error_code ec;
  fs::path installed = (programFolder(argv0) / ".." / "share" / "slingfall" / "assets").lexically_normal();
  if (fs::is_directory(installed, ec)) return {installed};
  return {SLINGFALL_ASSET_DIR, SLINGFALL_GENERATED_DIR};
}

}  // namespace eng
