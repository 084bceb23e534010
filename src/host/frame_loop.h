#pragma once
// The program's frames: window events in, then one engine frame, until the
// window closes, the game quits or the frame count is reached.
#include <filesystem>

#include "host/game_setup.h"
#include "host/options.h"
#include "host/press_player.h"
#include "host/shot_player.h"
#include "platform/sdl/event_loop.h"

namespace eng {
class Engine;
}

class FrameLoop {
 public:
  // The modules' display is the program's, never null. Real time is counted from here.
  FrameLoop(eng::Engine& engine, const GameModules& modules, const Options& options,
            std::filesystem::path screenshotFolder);
  // One frame; false when the run ends.
  bool step();
  // After the last step, the exit status: 1 when the level was left undecided
  // with --until-result, a press found no button or the screenshot asked for
  // could not be written, 2 when --level names no level.
  int finish();

 private:
  // Real time since the last frame, unless the options fix it.
  float frameSeconds();
  // Every frame as long as the next: with --dt, headless, and playing scripted shots.
  bool fixedFrames() const;
  bool shouldStop() const;
  // With --until-result: true once the level is decided, the result printed.
  bool resultReached();
  // The scripted steps after a frame; false when one cannot be played.
  bool playScript(long frame);
  // As the Daily button opens it, once the program has it made.
  void openDaily(const CivilDate& date);

  eng::Engine& engine_;
  GameModules modules_;
  eng::Video& video_;
  const Options& options_;
  eng::EventLoop events_;
  ShotPlayer shots_;
  PressPlayer presses_;
  long frame_ = 0;
  int status_ = 0;
};
