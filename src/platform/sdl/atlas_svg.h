#pragma once
// Rasterising an SVG file with SDL_image.
#include <filesystem>

#include "platform/sdl/render_handles.h"

namespace eng {

// The picture scaled to fit width x height pixels, as 32-bit RGBA; null if the
// file cannot be read or drawn (SDL_GetError() says why).
SurfacePtr rasterizeSvg(const std::filesystem::path& file, int width, int height);

}  // namespace eng
