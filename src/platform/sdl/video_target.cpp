#include "platform/sdl/video_target.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace eng {
namespace {

// Past this, atlas memory grows faster than anything gains in sharpness.
constexpr int kTextureSizeCap = 8192;

int maxTextureSize(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || info.max_texture_width <= 0 || info.max_texture_height <= 0)
    return kTextureSizeCap;
  return std::min({info.max_texture_width, info.max_texture_height, kTextureSizeCap});
}

// Without a graphics device, OpenGL is Mesa's rasteriser on the processor: loading
// it alone takes some 80 MiB, and SDL's own software renderer draws the game as fast.
bool noGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code failed;
  for (std::filesystem::directory_iterator node("/dev/dri", failed), end; !failed && node != end;
       node.increment(failed))
    if (node->path().filename().string().starts_with("renderD")) return false;
  return true;
#else
  return false;
#endif
}

[[noreturn]] void fail(const std::string& what) { throw VideoError(what + ": " + SDL_GetError()); }

VideoTarget openOffscreen(const VideoSettings& s) {
  VideoTarget t;
  t.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!t.surface) fail("no offscreen frame of " + std::to_string(s.width) + "x" + std::to_string(s.height));
  t.renderer.reset(SDL_CreateSoftwareRenderer(t.surface.get()));
  if (!t.renderer) fail("no software renderer");
  return t;
}

VideoTarget openWindow(const VideoSettings& s) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no video");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  // A renderer asked for by name (SDL_RENDER_DRIVER) is the player's choice.
  if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && noGraphicsDevice()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Else SDL shows the software frame through OpenGL after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  VideoTarget t;
  t.video = VideoSubsystem(true);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                 (s.fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : Uint32{0});
  t.window.reset(
      SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height, flags));
  if (!t.window) fail("no window");
  t.renderer.reset(SDL_CreateRenderer(t.window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!t.renderer) t.renderer.reset(SDL_CreateRenderer(t.window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!t.renderer) fail("no renderer for the window");
  return t;
}

}  // namespace

VideoTarget openVideoTarget(const VideoSettings& settings) {
  VideoTarget t = settings.offscreen ? openOffscreen(settings) : openWindow(settings);
  t.maxTextureSize = maxTextureSize(t.renderer.get());
  SDL_SetRenderDrawBlendMode(t.renderer.get(), SDL_BLENDMODE_BLEND);
  return t;
}

Vec2 outputSize(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace eng
