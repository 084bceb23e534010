#pragma once
// Strings rendered with SDL_ttf in white (tinted when drawn), kept while shown.
#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/sdl/render_handles.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Log;

class TextCache {
 public:
  // The interface font; text is not drawn when it cannot be found.
  static constexpr const char* kFontPattern = "DejaVu Sans:style=Bold";

  TextCache(SDL_Renderer* renderer, Log& log);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  enum class Align { left, center, right };
  struct Rendered {
    std::string text;
    int pixelSize = 0, wrapWidth = 0, maxHeight = 0;  // as asked
    Align align = Align::left;
    int drawnSize = 0;  // pixel size drawn at, pixelSize or less to fit
    TexturePtr texture;
    int width = 0, height = 0;
    SDL_Rect ink{};  // where in the texture the glyphs lie
    std::uint64_t lastFrame = 0;
    bool fits = true;  // within maxHeight, no word wider than wrapWidth
  };
  // Lines broken at "\n" and wherever they pass wrapWidth pixels (0: only at
  // "\n"). Null for empty text or when there is no font.
  const Rendered* get(const std::string& text, int pixelSize, int wrapWidth, Align align);
  // As get, but text whose lines would be more than maxHeight pixels high, or
  // a word wider than wrapWidth, is drawn as much smaller as it takes to fit, down
  // to half its size: a label keeps to its box at any window size, and past that
  // floor it stays legible, overflowing.
  const Rendered* fitted(const std::string& text, int pixelSize, int wrapWidth, int maxHeight, Align align);
  static int smallestFitted(int pixelSize) { return std::max(1, pixelSize / 2); }
  // Lets go of strings that have not been shown for a while.
  void endFrame();

 private:
  const Rendered* lookup(const std::string& text, int pixelSize, int wrapWidth, int maxHeight, Align align);
  // The text drawn at this size, wrapped and aligned; null when it cannot be.
  SurfacePtr draw(const std::string& text, int pixelSize, int wrapWidth, Align align);
  // Whether text drawn as `pixels`, the font still at their size, is no higher
  // than maxHeight and has no word wider than wrapWidth: SDL_ttf would break
  // such a word between letters, or let it overflow.
  bool fitsIn(const Rendered& r, const SDL_Surface* pixels) const;
  bool wordsWithin(const std::string& text, int wrapWidth) const;
  bool render(Rendered& r);

  SDL_Renderer* renderer_;
  Log& log_;
  TTF_Font* font_ = nullptr;
  bool ttfStarted_ = false;
  std::unordered_map<std::uint64_t, Rendered> cache_;
  std::uint64_t frame_ = 1;
};

}  // namespace eng
