#include "platform/sdl/atlas_svg.h"

#include <SDL_image.h>

namespace eng {

SurfacePtr rasterizeSvg(const std::filesystem::path& file, int width, int height) {
  SDL_RWops* in = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!in) return nullptr;
  SurfacePtr raw(IMG_LoadSizedSVG_RW(in, width, height));
  SDL_RWclose(in);
  if (!raw || raw->format->format == SDL_PIXELFORMAT_RGBA32) return raw;
  return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace eng
