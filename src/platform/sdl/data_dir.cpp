#include "platform/sdl/data_dir.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <system_error>

namespace eng {
namespace {

std::filesystem::path sdlPrefPath() {
  const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("Slingfall", "slingfall"), SDL_free);
  return path ? std::filesystem::path(path.get()) : std::filesystem::path();
}

// Where SDL would have looked, for when it cannot tell.
std::filesystem::path xdgDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "slingfall";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "slingfall";
  return "slingfall";
}

}  // namespace

std::filesystem::path defaultDataDir() {
  std::filesystem::path dir = sdlPrefPath();
  if (dir.empty()) dir = xdgDataDir();
  std::error_code ignored;  // a folder that cannot be made shows when the store and log fail to open in it
  std::filesystem::create_directories(dir, ignored);
  return dir;
}

}  // namespace eng
