#pragma once
// Presses interface buttons by the names of their scene objects, the way a
// finger does (down at the button's centre, up the next frame), so every screen
// flow can be scripted headless. A press waits its delay after the start or
// after the press or shot before it; after the last shot, after the level's result.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/math.h"

namespace eng {
class Engine;
}

// The name that presses the back action (Escape, Android's back key) instead of a button.
inline constexpr const char* kBackKey = "Escape";

struct Press {
  std::string name;  // an object's name, or a path from an ancestor ("PausePanel/RestartButton")
  float delay = 0.5f;
  std::size_t shotsBefore = 0;  // shots given before it on the command line
};

// "NAME" or "NAME@T"; nullopt when malformed.
std::optional<Press> parsePress(const std::string& text);

// A press of a name no visible button carries at that moment.
class PressError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PressPlayer {
 public:
  // `shotCount` shots are played beside the presses.
  PressPlayer(std::vector<Press> presses, std::size_t shotCount)
      : presses_(std::move(presses)), shotCount_(shotCount) {}

  // After every frame: `shotsDone` shots are over, the last at `shotDoneAt`, and
  // whether the level has a result (an undecided one included).
  void afterFrame(eng::Engine& engine, std::size_t shotsDone, float shotDoneAt, bool decided);
  // Whether the shot with this index may start: every press before it is done.
  bool mayShoot(std::size_t shotIndex) const;
  // A press is still to be played, or the last one is yet to reach the game.
  bool pending() const { return next_ < presses_.size() || lastTaken_; }

 private:
  std::vector<Press> presses_;
  std::size_t shotCount_;
  std::size_t next_ = 0;
  float lastPressAt_ = 0;
  float decidedAt_ = 0;            // when a result last came
  bool lastTaken_ = false;         // a press let go this frame, which the next frame's input delivers
  std::optional<eng::Vec2> held_;  // where the finger is down, until the next frame
};
