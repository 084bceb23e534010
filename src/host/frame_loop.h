#pragma once
// The program's loop: window events in, one engine frame each time round,
// until the window closes, the game quits or the frame count is reached.
#include <cstdint>
#include <filesystem>

#include "modules.h"
#include "options.h"
#include "press_player.h"
#include "shot_player.h"

namespace eng {
class Engine;
}

class FrameLoop {
 public:
  FrameLoop(eng::Engine& engine, const HostModules& modules, const Options& options,
            std::filesystem::path screenshotFolder);
  // The exit status: 1 when the level was left undecided with --until-result, a
  // press found no button or the screenshot asked for could not be written, 2 when
  // --level names no level.
  int run();

 private:
  // False when the program should end.
  bool pumpEvents();
  void setFocused(bool focused);
  // Real time since the last frame, unless the options fix it.
  float frameSeconds();
  // A headless run with sound waits for real time to catch up with game time,
  // so each sound is mixed where it falls.
  void keepPaceWithSound();
  bool shouldStop() const;
  // With --until-result: true once the level is decided, the result printed.
  bool resultReached();
  // The scripted steps after a frame; false when one cannot be played.
  bool playScript(long frame);

  eng::Engine& engine_;
  HostModules modules_;
  const Options& options_;
  std::filesystem::path screenshotFolder_;
  std::uint64_t lastCounter_ = 0;
  std::uint64_t startCounter_ = 0;
  ShotPlayer shots_;
  PressPlayer presses_;
  int status_ = 0;
};
