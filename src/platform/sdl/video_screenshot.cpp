/*
 * Writes a captured frame as a PNG, returning the reason as text when it cannot.
 */
#include "platform/sdl/video_screenshot.h"

#include <SDL_image.h>

#include "platform/sdl/render_handles.h"

namespace eng {

// The surface borrows the frame's pixels without copying them, so the frame must outlive it, as it
// does for the length of this call.
std::string savePng(const Video::Capture& frame, const std::filesystem::path& file) {
  if (frame.width <= 0 || frame.height <= 0) return "there is no frame";
  std::error_code ec;
  // A folder that already exists is not an error and leaves ec clear.
  if (file.has_parent_path()) std::filesystem::create_directory(file.parent_path(), ec);
  if (ec) return file.parent_path().string() + ": " + ec.message();
  // SDL only reads the pixels, whatever the signature says.
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(frame.rgba.data()), frame.width,
                                                  frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!s || IMG_SavePNG(s.get(), file.string().c_str()) != 0) return file.string() + ": " + SDL_GetError();
  return {};
}

}  // namespace eng
