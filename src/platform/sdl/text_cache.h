#pragma once
// Strings rendered with SDL_ttf in white (tinted when drawn), kept while shown.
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
    int pixelSize = 0, wrapWidth = 0;
    Align align = Align::left;
    TexturePtr texture;
    int width = 0, height = 0;
    std::uint64_t lastFrame = 0;
  };
  // Lines broken at "\n" and wherever they pass wrapWidth pixels (0: only at
  // "\n"). Null for empty text or when there is no font.
  const Rendered* get(const std::string& text, int pixelSize, int wrapWidth, Align align);
  // Lets go of strings that have not been shown for a while.
  void endFrame();

 private:
  bool render(Rendered& r);

  SDL_Renderer* renderer_;
  Log& log_;
  TTF_Font* font_ = nullptr;
  bool ttfStarted_ = false;
  std::unordered_map<std::uint64_t, Rendered> cache_;
  std::uint64_t frame_ = 1;
};

}  // namespace eng
