#include "platform/sdl/atlas_sprites.h"

#include <algorithm>
#include <cmath>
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
constexpr unsigned kBackgroundWorkers = kThreadsAvailable ? 2 : 0;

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

float SpriteAtlas::cappedScale(const Sprite& s, float scale) const {
  const float largest = std::max(s.size.x, s.size.y) * scale;
  return largest > static_cast<float>(maxSize_) ? scale * static_cast<float>(maxSize_) / largest : scale;
}

SpriteAtlas::Plan SpriteAtlas::plan(const Entry& e) const {
  const Sprite& s = *e.sprite;
  const float scale = cappedScale(s, quantized(e.want));
  auto whole = [](float v) { return std::max(1, static_cast<int>(std::ceil(v))); };
  const Size stepped{whole(s.size.x * scale), whole(s.size.y * scale)};
  if (!exactLarge_ || !pages_.ownPage(stepped.first, stepped.second)) return {scale, stepped, false};
  Vec2 shown = e.wantShown;
  const float over = std::max(shown.x, shown.y) / static_cast<float>(maxSize_);
  if (over > 1) shown = shown * (1 / over);
  auto nearest = [](float v) { return std::max(1, static_cast<int>(std::lround(v))); };
  return {cappedScale(s, e.want), {nearest(shown.x), nearest(shown.y)}, true};
}

void SpriteAtlas::drawBehind(Entry& e, const Plan& p) {
  if (e.coming > 0 && e.comingSize == p.size) return;
  // An older request nobody has started is of no use now.
  if (e.coming > 0 && background_.withdraw(e.comingId)) coming_.erase(e.comingId);
  background_.submit(++lastComing_, {e.sprite->file, p.size.first, p.size.second, p.exact});
  coming_[lastComing_] = {&e, p.scale};
  e.coming = p.scale;
  e.comingSize = p.size;
  e.comingId = lastComing_;
}

SpriteAtlas::Entry& SpriteAtlas::request(const SpriteRef& sprite, Vec2 shownPixels) {
  Entry& e = entries_[sprite.get()];
  const float pixelsPerUnit = std::max(shownPixels.x / sprite->size.x, shownPixels.y / sprite->size.y);
  if (e.frame != frame_) {
    if (!e.sprite) e.sprite = sprite;
    e.frame = frame_;
    e.want = pixelsPerUnit;
    e.wantShown = shownPixels;
    requested_.push_back(&e);
  } else {
    e.want = std::max(e.want, pixelsPerUnit);
    e.wantShown = {std::max(e.wantShown.x, shownPixels.x), std::max(e.wantShown.y, shownPixels.y)};
  }
  return e;
}

bool SpriteAtlas::needsRaster(const Entry& e) const {
  if (e.failed) return false;
  if (e.have <= 0) return true;
  if (exactLarge_) {
    if (const Plan p = plan(e); p.exact) {
      const Size drawn = e.coming > 0 ? e.comingSize : e.drawn;
      return !showsUnscaled(static_cast<float>(drawn.first), static_cast<float>(p.size.first)) ||
             !showsUnscaled(static_cast<float>(drawn.second), static_cast<float>(p.size.second));
    }
  }
  const float drawn = e.coming > 0 ? e.coming : e.have;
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
    const Plan p = plan(*e);
    if (p.exact && e->have > 0) {
      e->framesShown = p.size == e->lastShown ? e->framesShown + 1 : 1;
      e->lastShown = p.size;
      if (e->framesShown >= kFramesHeld) drawBehind(*e, p);  // the drawing it has serves, scaled, until then
      continue;
    }
    float scale = p.scale;
    Size size = p.size;
    if (quickFirst_ && e->have <= 0 && pages_.ownPage(size.first, size.second)) {
      drawBehind(*e, p);
      scale *= kQuickScale;
      auto quarter = [](int v) {
        return std::max(1, static_cast<int>(std::ceil(static_cast<float>(v) * kQuickScale)));
      };
      size = {quarter(size.first), quarter(size.second)};
    } else {
      e->coming = 0;  // drawn now at the size wanted: whatever the background brings is stale
      e->comingId = 0;
    }
    jobs.push_back({e, scale});
    requests.push_back({e->sprite->file, size.first, size.second, p.exact});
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
    return placed = keep(e, raster, jobs[i].scale, mayGrow);
  });
  return placed;
}

bool SpriteAtlas::keep(Entry& e, const SvgRaster& raster, float scale, bool mayGrow) {
  auto spot = pages_.place(raster.seen.w, raster.seen.h, mayGrow);
  if (!spot) return false;
  pages_.upload(*spot, raster.pixels.get(), raster.seen);
  if (e.have > 0) pages_.release(e.spot);
  e.spot = *spot;
  e.drawn = {raster.pixels->w, raster.pixels->h};
  e.seen = raster.seen;
  e.have = scale;
  return true;
}

TexturePatch SpriteAtlas::patch(const Entry& e) const {
  if (e.have <= 0) return {};
  TexturePatch p = pages_.patch(e.spot);
  const float w = static_cast<float>(e.drawn.first), h = static_cast<float>(e.drawn.second);
  p.left = static_cast<float>(e.seen.x) / w, p.right = static_cast<float>(e.seen.x + e.seen.w) / w;
  p.top = static_cast<float>(e.seen.y) / h, p.bottom = static_cast<float>(e.seen.y + e.seen.h) / h;
  return p;
}

void SpriteAtlas::takeBackground(bool all) {
  for (auto& [id, raster] : background_.collect(all)) {
    const Coming c = coming_.at(id);
    coming_.erase(id);
    ++rasterizations_;
    Entry& e = *c.entry;
    if (e.comingId != id) continue;
    e.coming = 0;
    if (!raster.pixels) {
      log_.line("sprite \"" + e.sprite->path + "\" cannot be drawn: " + raster.error);
      continue;  // the stand-in stays
    }
    keep(e, raster, c.scale, true);  // only a texture the renderer refuses stops it
  }
}

void SpriteAtlas::dropUnseen() {
  for (auto& [sprite, e] : entries_) {
    if (e.have <= 0 || e.frame == frame_ || !pages_.ownPage(e.spot.rect.w, e.spot.rect.h)) continue;
    pages_.release(e.spot);
    e.have = 0;
    if (e.coming > 0 && background_.withdraw(e.comingId)) coming_.erase(e.comingId);
    e.coming = 0;
    e.comingId = 0;  // what the background still brings for it is dropped
  }
}

void SpriteAtlas::commit(bool settled) {
  // Before this frame's drawings: the backdrops of a scene left behind go before the new ones come.
  dropUnseen();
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
