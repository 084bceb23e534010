#pragma once
// Presses interface buttons by the names of their scene objects, the way a
// finger does (down at the button's centre, up the next frame), so every screen
// flow can be scripted headless. A press waits its delay after the start or
// after the press or shot before it.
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
  explicit PressPlayer(std::vector<Press> presses) : presses_(std::move(presses)) {}

  // After every frame: `shotsDone` shots are over, the last at `shotDoneAt`.
  void afterFrame(eng::Engine& engine, std::size_t shotsDone, float shotDoneAt);
  // Whether the shot with this index may start: every press before it is done.
  bool mayShoot(std::size_t shotIndex) const;

 private:
  std::vector<Press> presses_;
  std::size_t next_ = 0;
  float lastPressAt_ = 0;
  std::optional<eng::Vec2> held_;  // where the finger is down, until the next frame
};
