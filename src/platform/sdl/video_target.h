#pragma once
// What frames are drawn onto: a window's renderer, or a software renderer on a surface.
#include <utility>

#include "platform/math.h"
#include "platform/sdl/render_handles.h"
#include "platform/sdl/video_module.h"

namespace eng {

// Keeps SDL's video running while a window is open.
class VideoSubsystem {
 public:
  explicit VideoSubsystem(bool started = false) : started_(started) {}
  VideoSubsystem(VideoSubsystem&& o) noexcept : started_(std::exchange(o.started_, false)) {}
  VideoSubsystem& operator=(VideoSubsystem&& o) noexcept {
    std::swap(started_, o.started_);
    return *this;
  }
  ~VideoSubsystem() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

 private:
  bool started_;
};

struct VideoTarget {
  VideoSubsystem video;
  WindowPtr window;
  SurfacePtr surface;
  RendererPtr renderer;
  int maxTextureSize = 0;
};

// Throws VideoError.
VideoTarget openVideoTarget(const VideoSettings& settings);

// Drawable pixels, which exceed the window's size on a high-density display.
Vec2 outputSize(SDL_Renderer* renderer);

}  // namespace eng
