/*
 * Draws strings with SDL_ttf into textures and keeps them under a hash of text and layout, so that
 * text shown frame after frame is not drawn again. Both public lookups go through lookup, which
 * reuses a matching entry or has render fill it; render tries the asked size first and searches
 * for a smaller one when a height limit is set. Entries carry the frame they were last asked for,
 * and endFrame drops the stale ones, which ends the life of pointers handed out for them.
 */
#include "platform/sdl/text_cache.h"

#include <SDL_ttf.h>

#include "platform/log.h"
#include "platform/op_name.h"
#include "platform/sdl/text_font.h"

namespace eng {
namespace {

constexpr std::uint64_t kKeepFrames = 120;

// Each value is xored in and then multiplied, so order counts: width 20 with height 30 mixes
// differently from width 30 with height 20. Collisions remain possible, which is why lookup
// compares the fields too.
std::uint64_t keyOf(const std::string& text, int pixelSize, int wrapWidth, int maxHeight, TextCache::Align align) {
  std::uint64_t h = hashName(text);
  for (std::uint64_t v : {static_cast<std::uint64_t>(pixelSize), static_cast<std::uint64_t>(wrapWidth),
                          static_cast<std::uint64_t>(maxHeight), static_cast<std::uint64_t>(align)})
    h = (h ^ v) * 1099511628211ull;
  return h;
}

// The bounds of the pixels that are not clear (blended text is 32-bit with alpha).
SDL_Rect inkOf(const SDL_Surface& pixels) {
  int left = pixels.w, top = pixels.h, right = -1, bottom = -1;
  for (int y = 0; y < pixels.h; ++y) {
    // Rows are found by pitch, in bytes, because a surface may pad them beyond its width.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels.pixels) + y * pixels.pitch);
    for (int x = 0; x < pixels.w; ++x) {
      if (!(row[x] & pixels.format->Amask)) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  // right stays -1 when no pixel has alpha, giving an empty rectangle. The bounds are inclusive,
  // hence the 1: ink in columns 3 to 7 is 5 wide.
  return right < 0 ? SDL_Rect{} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {
  if (TTF_Init() != 0) {
    log_.line(std::string("text cannot be drawn: ") + TTF_GetError());
    return;
  }
  // Set before the font is looked for, so the destructor balances TTF_Init even when no font
  // opens.
  ttfStarted_ = true;
  std::string file = findFontFile(kFontPattern);
  if (file.empty()) {
    log_.line(std::string("text cannot be drawn: no font matches \"") + kFontPattern + "\"");
    return;
  }
  font_ = TTF_OpenFont(file.c_str(), 32);
  if (!font_) log_.line("text cannot be drawn: " + file + ": " + TTF_GetError());
}

TextCache::~TextCache() {
  cache_.clear();
  // The font has to be closed while SDL_ttf is still running.
  if (font_) TTF_CloseFont(font_);
  if (ttfStarted_) TTF_Quit();
}

const TextCache::Rendered* TextCache::get(const std::string& text, int pixelSize, int wrapWidth, Align align) {
  return lookup(text, pixelSize, wrapWidth, 0, align);
}

const TextCache::Rendered* TextCache::fitted(const std::string& text, int pixelSize, int wrapWidth, int maxHeight,
                                             Align align) {
  // At least 1, because a maxHeight of 0 means no limit to render.
  return lookup(text, pixelSize, wrapWidth, std::max(1, maxHeight), align);
}

const TextCache::Rendered* TextCache::lookup(const std::string& text, int pixelSize, int wrapWidth, int maxHeight,
                                             Align align) {
  if (!font_ || text.empty() || pixelSize <= 0) return nullptr;
  Rendered& r = cache_[keyOf(text, pixelSize, wrapWidth, maxHeight, align)];
  // A different string under the same key is drawn afresh in its place.
  if (!r.texture || r.text != text || r.pixelSize != pixelSize || r.wrapWidth != wrapWidth ||
      r.maxHeight != maxHeight || r.align != align) {
    r.text = text;
    r.pixelSize = pixelSize;
    r.wrapWidth = wrapWidth;
    r.maxHeight = maxHeight;
    r.align = align;
    // After a failure the entry stays without a texture, so the next lookup tries again.
    if (!render(r)) return nullptr;
  }
  r.lastFrame = frame_;
  return &r;
}

SurfacePtr TextCache::draw(const std::string& text, int pixelSize, int wrapWidth, Align align) {
  TTF_SetFontSize(font_, pixelSize);
  TTF_SetFontWrappedAlign(font_, align == Align::left    ? TTF_WRAPPED_ALIGN_LEFT
                                 : align == Align::right ? TTF_WRAPPED_ALIGN_RIGHT
                                                         : TTF_WRAPPED_ALIGN_CENTER);
  return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                   static_cast<Uint32>(wrapWidth)));
}

// The font's current size matters as well as the pixels: wordsWithin measures with it, so draw
// must have run last at the size being judged.
bool TextCache::fitsIn(const Rendered& r, const SDL_Surface* pixels) const {
  return pixels && pixels->h <= r.maxHeight && wordsWithin(r.text, r.wrapWidth);
}

bool TextCache::wordsWithin(const std::string& text, int wrapWidth) const {
  if (wrapWidth <= 0) return true;
  for (std::size_t start = 0; start < text.size();) {
    // A last word with no separator after it ends at the end of the text; repeated separators give
    // empty words, which are skipped.
    const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
    int width = 0;
    if (end > start && TTF_SizeUTF8(font_, text.substr(start, end - start).c_str(), &width, nullptr) == 0 &&
        width > wrapWidth)
      return false;
    start = end + 1;
  }
  return true;
}

bool TextCache::render(Rendered& r) {
  r.drawnSize = r.pixelSize;
  SurfacePtr pixels = draw(r.text, r.pixelSize, r.wrapWidth, r.align);
  r.fits = r.maxHeight == 0 || fitsIn(r, pixels.get());
  if (!r.fits) {
    // The largest size that fits, by halving the range: larger text takes more room.
    const int floor = smallestFitted(r.pixelSize);
    // fits starts just below the floor, as a size not yet proven, and overflows at the asked size,
    // which has failed. For 32 the range is 15 to 32; if 20 is the largest that fits, 23, 19, 21
    // and 20 are tried. If none fits, fits stays 15 and the text is drawn at 16, marked as not
    // fitting.
    int fits = floor - 1, overflows = r.pixelSize;
    while (overflows - fits > 1) {
      const int mid = (fits + overflows) / 2;
      (fitsIn(r, draw(r.text, mid, r.wrapWidth, r.align).get()) ? fits : overflows) = mid;
    }
    r.fits = fits >= floor;
    r.drawnSize = std::max(fits, floor);
    pixels = draw(r.text, r.drawnSize, r.wrapWidth, r.align);
  }
  r.texture = pixels ? makeDrawTexture(renderer_, pixels.get()) : nullptr;
  if (!r.texture) return false;
  r.width = pixels->w;
  r.height = pixels->h;
  r.ink = inkOf(*pixels);
  return true;
}

void TextCache::endFrame() {
  // Sweeps come every 60 frames, so an unused entry goes 121 to 180 frames after its last use: one
  // last used at frame 100 survives the sweep at 180 and goes at 240.
  if (++frame_ % 60 != 0) return;
  for (auto it = cache_.begin(); it != cache_.end();)
    it = it->second.lastFrame + kKeepFrames < frame_ ? cache_.erase(it) : std::next(it);
}

}  // namespace eng
