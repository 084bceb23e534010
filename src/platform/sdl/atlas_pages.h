#pragma once
// Atlas textures: shared pages that many small pictures are packed onto in
// shelves, and pages of their own for large ones.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/sdl/render_handles.h"

namespace eng {

// A picture's place on a texture, in 0..1 texture coordinates (v down), and the
// part of the picture's quad it covers, in 0..1 across and down from its first
// corner: less than all when the picture's clear margins were not kept.
struct TexturePatch {
  SDL_Texture* texture = nullptr;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  float left = 0, top = 0, right = 1, bottom = 1;

  // Mirrored across, down or both.
  TexturePatch flipped(bool across, bool down) const;
};

// Whether a picture drawn `drawn` pixels long, shown `shown` long, may be shown at
// its own size instead: within a pixel, or half a percent of a large one, nobody
// sees the difference, and an unscaled copy is much the faster on the processor.
inline bool showsUnscaled(float drawn, float shown) {
  return std::abs(drawn - shown) <= std::max(1.0f, 0.005f * shown);
}

class AtlasPages {
 public:
  AtlasPages(SDL_Renderer* renderer, int pageSize) : renderer_(renderer), pageSize_(pageSize) {}

  struct Spot {
    int page = -1;
    SDL_Rect rect{};
  };
  // Room for w x h pixels. Without `mayGrow` no shared page is added past the
  // soft limit; nothing then, nor when the renderer cannot make a texture.
  std::optional<Spot> place(int w, int h, bool mayGrow);
  // The `part` of the pixels, which is the spot's size.
  void upload(const Spot& spot, SDL_Surface* pixels, SDL_Rect part);
  // Gives back a page of its own; space on shared pages is only regained by clear().
  void release(const Spot& spot);
  void clear() { pages_.clear(); }
  // Too large to share a page.
  bool ownPage(int w, int h) const { return w > pageSize_ / 2 || h > pageSize_ / 2; }

  TexturePatch patch(const Spot& spot) const;
  // Plain white on a shared page, `near`'s own where it is one, so solid shapes
  // join the batch around them.
  TexturePatch white(SDL_Texture* near);

 private:
  static constexpr int kSoftSharedLimit = 4;
  static constexpr int kPadding = 2;  // keeps smooth scaling from picking up neighbours
  static constexpr int kWhite = 4;
  struct Page {
    TexturePtr texture;
    int width = 0, height = 0;
    bool shared = false;
    int shelfY = 0, shelfHeight = 0, cursorX = 0;  // the last shelf, which may still grow
  };
  std::optional<int> newPage(int w, int h, bool shared);
  // Never changes the page when the picture does not fit.
  static std::optional<SDL_Rect> placeOnShelf(Page& page, int w, int h);
  TexturePatch whiteOf(int page) const;

  SDL_Renderer* renderer_;
  int pageSize_;
  std::vector<Page> pages_;
};

}  // namespace eng
