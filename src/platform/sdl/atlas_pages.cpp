/*
 * Packs pictures onto SDL textures and tells where each one lies. place() finds room on a shared
 * page or makes a page for one large picture, upload() copies pixels to that Spot, and patch()
 * turns the Spot into texture coordinates. A Spot names its page by index into pages_, so a
 * released page leaves its slot in place to be filled again, and clear() makes earlier Spots
 * stale.
 */
#include "platform/sdl/atlas_pages.h"

#include <algorithm>

namespace eng {

std::optional<int> AtlasPages::newPage(int w, int h, bool shared) {
  TexturePtr t(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h));
  if (!t) return std::nullopt;
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  setDrawScaleMode(renderer_, t.get());
  // Fresh textures hold garbage; the padding between pictures must be clear. A page
  // of its own is filled whole by its one picture.
  if (shared) {
    std::vector<std::uint32_t> clearPixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (int y = 0; y < kWhite; ++y) std::fill_n(&clearPixels[static_cast<std::size_t>(y * w)], kWhite, 0xffffffffu);
    SDL_UpdateTexture(t.get(), nullptr, clearPixels.data(), w * 4);
  }
  // A shared page starts as if a 4 x 4 picture already stood on its first shelf, so the first real
  // one goes at x = 4 + 2 = 6 and the white square is never overwritten.
  Page page{std::move(t), w, h, shared, 0, kWhite, shared ? kWhite + kPadding : 0};
  auto free = std::find_if(pages_.begin(), pages_.end(), [](const Page& p) { return !p.texture; });
  if (free != pages_.end()) {
    *free = std::move(page);
    return static_cast<int>(free - pages_.begin());
  }
  pages_.push_back(std::move(page));
  return static_cast<int>(pages_.size()) - 1;
}

std::optional<SDL_Rect> AtlasPages::placeOnShelf(Page& page, int w, int h) {
  int x = page.cursorX, y = page.shelfY, shelf = page.shelfHeight;
  if (x + w > page.width) {
    // A shelf 50 high at y 0 puts the next one at y 52. This works on copies, so a picture that
    // fails the check below leaves the old shelf open to narrower ones.
    y += shelf + kPadding;
    shelf = 0;
    x = 0;
  }
  if (x + w > page.width || y + h > page.height) return std::nullopt;
  page.cursorX = x + w + kPadding;
  page.shelfY = y;
  page.shelfHeight = std::max(shelf, h);
  return SDL_Rect{x, y, w, h};
}

std::optional<AtlasPages::Spot> AtlasPages::place(int w, int h, bool mayGrow) {
  if (ownPage(w, h)) {
    auto page = newPage(w, h, false);
    if (!page) return std::nullopt;
    return Spot{*page, {0, 0, w, h}};
  }
  int shared = 0;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    if (!pages_[i].texture || !pages_[i].shared) continue;
    ++shared;
    if (auto r = placeOnShelf(pages_[i], w, h)) return Spot{static_cast<int>(i), *r};
  }
  // Failing here lets the caller empty the pages and pack afresh before it asks again with
  // `mayGrow`.
  if (shared >= kSoftSharedLimit && !mayGrow) return std::nullopt;
  auto page = newPage(pageSize_, pageSize_, true);
  if (!page) return std::nullopt;
  auto r = placeOnShelf(pages_[static_cast<std::size_t>(*page)], w, h);
  if (!r) return std::nullopt;
  return Spot{*page, *r};
}

TexturePatch TexturePatch::flipped(bool across, bool down) const {
  TexturePatch p = *this;
  if (across) {
    std::swap(p.u0, p.u1);
    // Mirrored about the middle: left 0.1 and right 0.7 become 0.3 and 0.9. Both read this patch,
    // not `p`, so neither sees the other's new value.
    p.left = 1 - right, p.right = 1 - left;
  }
  if (down) {
    std::swap(p.v0, p.v1);
    p.top = 1 - bottom, p.bottom = 1 - top;
  }
  return p;
}

void AtlasPages::upload(const Spot& spot, SDL_Surface* pixels, SDL_Rect part) {
  // Four bytes a pixel. The pitch passed on is the whole surface's, so SDL steps over what lies
  // outside the part.
  const auto* first = static_cast<const Uint8*>(pixels->pixels) + part.y * pixels->pitch + part.x * 4;
  SDL_UpdateTexture(pages_[static_cast<std::size_t>(spot.page)].texture.get(), &spot.rect, first, pixels->pitch);
}

void AtlasPages::release(const Spot& spot) {
  if (spot.page < 0 || spot.page >= static_cast<int>(pages_.size())) return;
  Page& p = pages_[static_cast<std::size_t>(spot.page)];
  // An empty Page frees the texture and marks the slot for newPage() to reuse; the other pages
  // keep their indices.
  if (!p.shared) p = Page{};
}

TexturePatch AtlasPages::patch(const Spot& spot) const {
  const Page& p = pages_[static_cast<std::size_t>(spot.page)];
  float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
  const SDL_Rect& r = spot.rect;
  return {p.texture.get(), r.x / w, r.y / h, (r.x + r.w) / w, (r.y + r.h) / h};
}

TexturePatch AtlasPages::whiteOf(int page) const {
  // The inner texels only, so smoothing never reaches the clear border.
  return patch({page, {1, 1, kWhite - 2, kWhite - 2}});
}

TexturePatch AtlasPages::white(SDL_Texture* near) {
  int first = -1;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    if (!pages_[i].texture || !pages_[i].shared) continue;
    if (pages_[i].texture.get() == near) return whiteOf(static_cast<int>(i));
    if (first < 0) first = static_cast<int>(i);
  }
  if (first < 0) {
    auto page = newPage(pageSize_, pageSize_, true);
    if (!page) return {};
    first = *page;
  }
  return whiteOf(first);
}

}  // namespace eng
