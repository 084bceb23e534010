#include "platform/sdl/atlas_sprites.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/sdl/atlas_svg.h"

namespace eng {
namespace {

// Small enough that the few small pictures of a scene do not hold a large page.
constexpr int kPageSize = 1024;
// Drawn again when shown this many times smaller than drawn.
constexpr float kShrinkRatio = 2.5f;
// Scales step by an eighth of an octave (9%), rounding up, and a picture serves
// until shown another eighth past its size: a slow zoom redraws a sprite only every
// ~19%, and a large backdrop never holds a third more pixels than the screen shows
// of it, as whole quarter-octave steps did.
constexpr float kStepsPerOctave = 8;
const float kStretchAllowed = std::exp2(1 / kStepsPerOctave);

float quantized(float pixelsPerUnit) {
  return std::exp2(std::ceil(std::log2(std::max(pixelsPerUnit, 1.0f)) * kStepsPerOctave) / kStepsPerOctave);
}

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, Log& log, int maxTextureSize)
    : log_(log), pages_(renderer, std::min(kPageSize, maxTextureSize)), maxSize_(maxTextureSize) {}

SpriteAtlas::Entry& SpriteAtlas::request(const SpriteRef& sprite, float pixelsPerUnit) {
  Entry& e = entries_[sprite.get()];
  if (e.frame != frame_) {
    if (!e.sprite) e.sprite = sprite;
    e.frame = frame_;
    e.want = pixelsPerUnit;
    requested_.push_back(&e);
  } else {
    e.want = std::max(e.want, pixelsPerUnit);
  }
  return e;
}

bool SpriteAtlas::needsRaster(const Entry& e) const {
  return !e.failed && (e.have <= 0 || e.want > e.have * kStretchAllowed || e.want * kShrinkRatio < e.have);
}

bool SpriteAtlas::placeRequested(bool mayGrow) {
  for (Entry* e : requested_) {
    if (!needsRaster(*e)) continue;
    const Sprite& s = *e->sprite;
    float scale = quantized(e->want);
    float largest = std::max(s.size.x, s.size.y) * scale;
    if (largest > static_cast<float>(maxSize_)) scale *= static_cast<float>(maxSize_) / largest;
    int w = std::max(1, static_cast<int>(std::ceil(s.size.x * scale)));
    int h = std::max(1, static_cast<int>(std::ceil(s.size.y * scale)));
    SurfacePtr pixels = rasterizeSvg(s.file, w, h);
    ++rasterizations_;
    if (!pixels) {
      log_.line("sprite \"" + s.path + "\" cannot be drawn: " + SDL_GetError());
      e->failed = true;
      continue;
    }
    auto spot = pages_.place(pixels->w, pixels->h, mayGrow);
    if (!spot) return false;
    pages_.upload(*spot, pixels.get());
    if (e->have > 0) pages_.release(e->spot);
    e->spot = *spot;
    e->have = scale;
  }
  return true;
}

void SpriteAtlas::commit() {
  if (!placeRequested(false)) {
    pages_.clear();
    for (auto& [sprite, e] : entries_) e.have = 0;
    placeRequested(true);
  }
  requested_.clear();
  ++frame_;
}

}  // namespace eng
