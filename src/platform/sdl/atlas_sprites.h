#pragma once
// Sprites rasterised at the size they are shown and kept on atlas pages.
//
// Each frame the drawing code asks for every sprite it will show with the size
// it is shown at, then commits; a sprite is drawn again from its SVG when it is
// needed much larger (zoom, a bigger window) or much smaller than it was drawn.
// When the pages fill up they are emptied and this frame's sprites packed afresh;
// a picture with a page of its own gives it back in the first frame it is not shown.
//
// With `quickFirst`, a picture too large to share a page is shown first from a
// quarter-size drawing while the full one is made in the background, so a window
// opens without waiting for its backdrops.
//
// With `exactLarge`, such a picture is drawn at exactly the size it is shown, for
// renderers that blit a picture at its own size much faster than a scaled one
// (SDL's software renderer). While the view zooms, the drawing it has is scaled;
// once the size shown has held for a moment, the new one is made in the background.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/rendering.h"
#include "platform/sdl/atlas_pages.h"
#include "platform/sdl/atlas_svg.h"

namespace eng {

class Log;

class SpriteAtlas {
 public:
  SpriteAtlas(SDL_Renderer* renderer, Log& log, int maxTextureSize, bool quickFirst = false, bool exactLarge = false);

  using Size = std::pair<int, int>;  // pixels across and down
  struct Entry {
    SpriteRef sprite;
    float want = 0;    // the largest pixels per unit asked for this frame
    Vec2 wantShown;    // the largest size it is shown at this frame, in pixels
    float have = 0;    // pixels per unit it is rasterised at; 0: not on a page
    float coming = 0;  // pixels per unit a background drawing is being made at; 0: none
    Size comingSize{};
    std::uint64_t comingId = 0;
    Size lastShown{};       // drawn exactly: the pixels wanted last frame,
    int framesShown = 0;    // and for how many frames in a row
    AtlasPages::Spot spot;  // where the part with anything to see is kept
    Size drawn{};           // and the size the whole picture was drawn at
    SDL_Rect seen{};        // that part, within it
    std::uint64_t frame = 0;
    bool failed = false;  // the SVG could not be drawn; it is not tried again
  };
  // The sprite as it is shown this frame, `shownPixels` across and down.
  Entry& request(const SpriteRef& sprite, Vec2 shownPixels);
  // Rasterises what this frame's requests need; patches hold until the next commit.
  // `settled` first waits for the background, so every picture is at its full size.
  void commit(bool settled = false);
  // A null texture when the sprite could not be drawn.
  TexturePatch patch(const Entry& e) const;
  TexturePatch white(SDL_Texture* near) { return pages_.white(near); }

  // SVG rasterisations so far.
  int rasterizations() const { return rasterizations_; }

 private:
  // What an entry is to be drawn at: a step of scale, or (exact) its shown size.
  struct Plan {
    float scale;
    Size size;
    bool exact;
  };
  Plan plan(const Entry& e) const;
  bool placeRequested(bool mayGrow);
  bool needsRaster(const Entry& e) const;
  float cappedScale(const Sprite& s, float scale) const;
  void drawBehind(Entry& e, const Plan& p);
  void takeBackground(bool all);
  void dropUnseen();
  // Onto a page; false when there is no room.
  bool keep(Entry& e, const SvgRaster& raster, float scale, bool mayGrow);

  Log& log_;
  AtlasPages pages_;
  int maxSize_;
  bool quickFirst_;
  bool exactLarge_;
  BackgroundRasters background_;
  struct Coming {
    Entry* entry;
    float scale;
  };
  std::unordered_map<std::uint64_t, Coming> coming_;
  std::uint64_t lastComing_ = 0;
  std::unordered_map<const Sprite*, Entry> entries_;
  std::vector<Entry*> requested_;
  std::uint64_t frame_ = 1;
  int rasterizations_ = 0;
};

}  // namespace eng
