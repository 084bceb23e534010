#pragma once
// The display on SDL: a window, or an offscreen software frame for headless
// runs and tests, that the world and the interface are drawn to at the end of
// every frame. Nothing here needs SDL's headers.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rendering.h"

struct SDL_Window;

namespace eng {

struct VideoSettings {
  std::string title = "Slingfall";
  int width = 1280, height = 720;  // window coordinates, or the offscreen frame's pixels
  bool fullscreen = false;
  // No window: frames are drawn in memory.
  bool offscreen = false;
  // Offscreen only: false draws just the frames a screenshot is asked of.
  bool drawEveryFrame = true;
};

class VideoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Video : public Display {
 public:
  // Throws VideoError when no window or renderer can be made.
  Video(Engine& engine, const VideoSettings& settings);
  ~Video() override;

  Vec2 pixelSize() const override;
  int drawCalls() const override;
  float pixelsPerPoint() const override;
  // Of the display the window is on; none offscreen.
  std::optional<float> dotsPerInch() const override;
  // Null offscreen.
  SDL_Window* window() const;

  // Written as a PNG right after the next frame is drawn. Its folder is made when
  // missing, but not the folders above it: a mistyped path fails rather than
  // growing a tree.
  void requestScreenshot(std::filesystem::path file);
  // Whether a screenshot asked for could not be written (the log says why).
  bool screenshotFailed() const;

  struct Capture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // top row first
  };
  // The frame as drawn so far: offscreen at any time, a window's only while
  // its frame is being finished (as screenshots are).
  Capture capture() const;

  // SVG rasterisations so far, for telling when sprites are drawn again.
  int rasterizations() const;

  void beginFrame() override;
  void endFrame() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Adds the display to the engine.
Video& installVideo(Engine& engine, const VideoSettings& settings);

}  // namespace eng
