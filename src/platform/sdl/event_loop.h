#pragma once
// The window's side of the program's loop: its events reach input, focus and
// sound between frames, F12 saves a screenshot, and real time is measured from
// one frame to the next. Time in the background is not counted.
#include <cstdint>
#include <filesystem>

namespace eng {

class Application;
class Audio;
class Input;
class Video;

class EventLoop {
 public:
  EventLoop(Input& input, Application& application, Audio& audio, Video& video, std::filesystem::path screenshotFolder);

  // The clock starts here, not at construction.
  void start();
  // This frame's events handed on; false once the window has been closed.
  bool pumpEvents();
  // Real seconds since the last call.
  float realSeconds();
  // A program in the background wakes only this often, or on an event. Not in
  // the page, whose frames stop while it is hidden.
  void waitInBackground() const;
  // Frames of a fixed length wait for real time to catch up with game time: in a
  // window, so that the game is seen at its speed, and headless with sound, so
  // that each sound is mixed where it falls. Not in the page, where nothing may wait.
  void keepPace(double gameSeconds, bool fixedFrames) const;

 private:
  void setFocused(bool focused);

  Input& input_;
  Application& application_;
  Audio& audio_;
  Video& video_;
  std::filesystem::path screenshotFolder_;
  std::uint64_t lastCounter_ = 0;
  std::uint64_t startCounter_ = 0;
};

}  // namespace eng
