#include "platform/sdl/gradient_textures.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/render_batch.h"

namespace eng {
namespace {

// Solid colour from end to end of a linear run: nothing behind it shows.
bool solidThroughout(const GradientRenderer& g) {
  if (g.radial || g.stops.empty() || g.stops.front().offset > 0 || g.stops.back().offset < 1) return false;
  return std::all_of(g.stops.begin(), g.stops.end(), [](const GradientStop& s) { return s.color.a >= 1; });
}

}  // namespace

TexturePatch GradientTextures::patch(const GradientRenderer& g) {
  auto same = [&](const Look& l) { return l.radial == g.radial && l.stops == g.stops; };
  auto look = std::find_if(looks_.begin(), looks_.end(), same);
  if (look == looks_.end()) {
    looks_.push_back({g.radial, g.stops, make(g)});
    look = looks_.end() - 1;
  }
  look->used = true;
  return {look->texture.get(), 0, 0, 1, 1};
}

void GradientTextures::beginFrame() {
  // Only between frames: a texture of this frame's batch must outlive its drawing.
  if (looks_.size() > kKept) std::erase_if(looks_, [](const Look& l) { return !l.used; });
  for (Look& l : looks_) l.used = false;
}

TexturePtr GradientTextures::make(const GradientRenderer& g) const {
  // A linear gradient only changes down its run; a few columns are enough.
  const int w = g.radial ? kResolution : kLinearWidth, h = kResolution;
  // Opaque, it is copied rather than blended, in the screen's own layout where the
  // renderer has one: a sky is the largest thing drawn and hides all behind it.
  const bool opaque = solidThroughout(g);
  SurfacePtr pixels(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_RGBA32));
  if (!pixels) return nullptr;
  const float half = kResolution / 2.0f;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
    for (int x = 0; x < w; ++x) {
      const float across = (static_cast<float>(x) + 0.5f - half) / half;
      const float down = (static_cast<float>(y) + 0.5f - half) / half;
      const SDL_Color c = toSdl(g.colorAt(g.radial ? std::hypot(across, down) : (static_cast<float>(y) + 0.5f) / h));
      row[x] = SDL_MapRGBA(pixels->format, c.r, c.g, c.b, c.a);
    }
  }
  if (!opaque) return makeDrawTexture(renderer_, pixels.get());
  TexturePtr t(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
  if (t) setDrawScaleMode(renderer_, t.get());
  return t;
}

}  // namespace eng
