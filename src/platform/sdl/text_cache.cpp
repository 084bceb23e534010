#include "platform/sdl/text_cache.h"

#include <SDL_ttf.h>

#include "platform/log.h"
#include "platform/op_name.h"
#include "platform/sdl/text_font.h"

namespace eng {
namespace {

constexpr std::uint64_t kKeepFrames = 120;

std::uint64_t keyOf(const std::string& text, int pixelSize, int wrapWidth, TextCache::Align align) {
  std::uint64_t h = hashName(text);
  for (std::uint64_t v : {static_cast<std::uint64_t>(pixelSize), static_cast<std::uint64_t>(wrapWidth),
                          static_cast<std::uint64_t>(align)})
    h = (h ^ v) * 1099511628211ull;
  return h;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {
  if (TTF_Init() != 0) {
    log_.line(std::string("text cannot be drawn: ") + TTF_GetError());
    return;
  }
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
  if (font_) TTF_CloseFont(font_);
  if (ttfStarted_) TTF_Quit();
}

const TextCache::Rendered* TextCache::get(const std::string& text, int pixelSize, int wrapWidth, Align align) {
  if (!font_ || text.empty() || pixelSize <= 0) return nullptr;
  Rendered& r = cache_[keyOf(text, pixelSize, wrapWidth, align)];
  // A different string under the same key is drawn afresh in its place.
  if (!r.texture || r.text != text || r.pixelSize != pixelSize || r.wrapWidth != wrapWidth || r.align != align) {
    r.text = text;
    r.pixelSize = pixelSize;
    r.wrapWidth = wrapWidth;
    r.align = align;
    if (!render(r)) return nullptr;
  }
  r.lastFrame = frame_;
  return &r;
}

bool TextCache::render(Rendered& r) {
  TTF_SetFontSize(font_, r.pixelSize);
  TTF_SetFontWrappedAlign(font_, r.align == Align::left    ? TTF_WRAPPED_ALIGN_LEFT
                                 : r.align == Align::right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_CENTER);
  SurfacePtr pixels(TTF_RenderUTF8_Blended_Wrapped(font_, r.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                   static_cast<Uint32>(r.wrapWidth)));
  r.texture = pixels ? makeDrawTexture(renderer_, pixels.get()) : nullptr;
  if (!r.texture) return false;
  r.width = pixels->w;
  r.height = pixels->h;
  return true;
}

void TextCache::endFrame() {
  if (++frame_ % 60 != 0) return;
  for (auto it = cache_.begin(); it != cache_.end();)
    it = it->second.lastFrame + kKeepFrames < frame_ ? cache_.erase(it) : std::next(it);
}

}  // namespace eng
