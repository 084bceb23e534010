#include "platform/sdl/atlas_sprites.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/log.h"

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
// The stand-in for a large picture still being drawn: a quarter of each side.
constexpr float kQuickScale = 0.25f;
// A picture drawn at its shown size is drawn anew once a new size has held this
// long: a zoom then costs one drawing, not one a frame.
constexpr int kFramesHeld = 10;
// Full drawings made two at a time behind stand-ins: fewer large pictures held at once.
constexpr unsigned kBackgroundWorkers = 2;

float quantized(float pixelsPerUnit) {
  return std::exp2(std::ceil(std::log2(std::max(pixelsPerUnit, 1.0f)) * kStepsPerOctave) / kStepsPerOctave);
}

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, Log& log, int maxTextureSize, bool quickFirst, bool exactLarge)
    : log_(log),
      pages_(renderer, std::min(kPageSize, maxTextureSize)),
      maxSize_(maxTextureSize),
      quickFirst_(quickFirst),
      exactLarge_(exactLarge),
      background_(kBackgroundWorkers) {}

std::pair<int, int> SpriteAtlas::pixels(const Sprite& s, float scale) {
  return {std::max(1, static_cast<int>(std::ceil(s.size.x * scale))),
          std::max(1, static_cast<int>(std::ceil(s.size.y * scale)))};
}

float SpriteAtlas::cappedScale(const Sprite& s, float scale) const {
  const float largest = std::max(s.size.x, s.size.y) * scale;
  return largest > static_cast<float>(maxSize_) ? scale * static_cast<float>(maxSize_) / largest : scale;
}

bool SpriteAtlas::drawnExactly(const Sprite& s, float scale) const {
  const auto [w, h] = pixels(s, cappedScale(s, quantized(scale)));
  return exactLarge_ && pages_.ownPage(w, h);
}

void SpriteAtlas::drawBehind(Entry& e, float scale) {
  if (e.coming == scale) return;
  // An older request nobody has started is of no use now.
  if (e.coming > 0 && background_.withdraw(e.comingId)) coming_.erase(e.comingId);
  const auto [w, h] = pixels(*e.sprite, scale);
  background_.submit(++lastComing_, {e.sprite->file, w, h});
  coming_[lastComing_] = {&e, scale};
  e.coming = scale;
  e.comingId = lastComing_;
}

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
  if (e.failed) return false;
  if (e.have <= 0) return true;
  const float drawn = e.coming > 0 ? e.coming : e.have;
  if (drawnExactly(*e.sprite, e.want))
    return pixels(*e.sprite, cappedScale(*e.sprite, e.want)) != pixels(*e.sprite, drawn);
  return e.want > drawn * kStretchAllowed || e.want * kShrinkRatio < drawn;
}

bool SpriteAtlas::placeRequested(bool mayGrow) {
  struct Job {
    Entry* entry;
    float scale;
  };
  std::vector<Job> jobs;
  std::vector<SvgRequest> requests;
  for (Entry* e : requested_) {
    if (!needsRaster(*e)) continue;
    const Sprite& s = *e->sprite;
    const bool exact = drawnExactly(s, e->want);
    float scale = cappedScale(s, exact ? e->want : quantized(e->want));
    if (exact && e->have > 0) {
      const auto shown = pixels(s, scale);
      e->framesShown = shown == e->lastShown ? e->framesShown + 1 : 1;
      e->lastShown = shown;
      if (e->framesShown >= kFramesHeld) drawBehind(*e, scale);  // the drawing it has serves, scaled, until then
      continue;
    }
    auto [w, h] = pixels(s, scale);
    if (quickFirst_ && e->have <= 0 && pages_.ownPage(w, h)) {
      drawBehind(*e, scale);
      scale *= kQuickScale;
      std::tie(w, h) = pixels(s, scale);
    } else {
      e->coming = 0;  // drawn now at the size wanted: whatever the background brings is stale
    }
    jobs.push_back({e, scale});
    requests.push_back({s.file, w, h});
  }
  bool placed = true;
  rasterizeSvgs(requests, [&](std::size_t i, SvgRaster raster) {
    Entry& e = *jobs[i].entry;
    ++rasterizations_;
    if (!raster.pixels) {
      log_.line("sprite \"" + e.sprite->path + "\" cannot be drawn: " + raster.error);
      e.failed = true;
      return true;
    }
    auto spot = pages_.place(raster.pixels->w, raster.pixels->h, mayGrow);
    if (!spot) return placed = false;
    pages_.upload(*spot, raster.pixels.get());
    if (e.have > 0) pages_.release(e.spot);
    e.spot = *spot;
    e.have = jobs[i].scale;
    return true;
  });
  return placed;
}

void SpriteAtlas::takeBackground(bool all) {
  for (auto& [id, raster] : background_.collect(all)) {
    const Coming c = coming_.at(id);
    coming_.erase(id);
    ++rasterizations_;
    Entry& e = *c.entry;
    if (e.coming != c.scale) continue;
    e.coming = 0;
    if (!raster.pixels) {
      log_.line("sprite \"" + e.sprite->path + "\" cannot be drawn: " + raster.error);
      continue;  // the stand-in stays
    }
    // Too large to share a page, so only a texture the renderer refuses stops it.
    auto spot = pages_.place(raster.pixels->w, raster.pixels->h, true);
    if (!spot) continue;
    pages_.upload(*spot, raster.pixels.get());
    if (e.have > 0) pages_.release(e.spot);
    e.spot = *spot;
    e.have = c.scale;
  }
}

void SpriteAtlas::commit(bool settled) {
  if (!coming_.empty()) takeBackground(settled);
  if (!placeRequested(false)) {
    pages_.clear();
    for (auto& [sprite, e] : entries_) e.have = 0;
    placeRequested(true);
  }
  requested_.clear();
  ++frame_;
}

}  // namespace eng
