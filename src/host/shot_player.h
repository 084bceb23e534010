#pragma once
// Plays shots the way a finger does, for tests and level designers: once the
// current bird rests on the slingshot it presses on the bird, drags to the rest
// point + (dx, dy) and lets go, through the HUD's simulated input while one
// emulated finger is held down; an optional tap follows the release. The pull is
// handed over in world units, exact at every screen size. It also tells when the
// level has been decided.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "world/shot.h"

namespace eng {
class Engine;
}

// A run still undecided this long after its first frame is called undecided; the
// program and the solver keep to the same limit, so they agree on every attempt.
// Unscaled time, so a game left paused cannot hold a run open.
constexpr float kResultTimeLimit = 120;

class ShotPlayer {
 public:
  explicit ShotPlayer(std::vector<Shot> shots) : shots_(std::move(shots)) {}

  // After every frame; a new shot starts only while `mayStart`.
  void afterFrame(eng::Engine& engine, bool mayStart = true);
  std::size_t shotsDone() const { return next_; }
  // Shots let go so far, the one still in flight included.
  std::size_t shotsReleased() const { return next_ + (phase_ == Phase::Flying || phase_ == Phase::Tapped ? 1 : 0); }
  // Game time the last shot was over.
  float lastDoneAt() const { return doneAt_; }
  // kResultTimeLimit has passed since the first frame this player saw.
  bool timeUp(eng::Engine& engine) const;

  enum class Outcome { Running, Cleared, Failed, Undecided };
  // Undecided once every shot is played and the level has settled undecided or
  // none is being played (left for the home screen, say), or when `timeUp`
  // while it is still moving. With no shots the player shoots: it is decided
  // only by the level, or undecided when `timeUp`.
  Outcome outcome(eng::Engine& engine, bool timeUp) const;
  std::uint32_t score(eng::Engine& engine) const;
  // The stars of the rated level; none for a level outside the progress.
  std::optional<std::int32_t> stars(eng::Engine& engine) const;

 private:
  enum class Phase { WaitForBird, Pulling, Flying, Tapped };
  void press(eng::Engine& engine);
  void aim(eng::Engine& engine);
  void follow(eng::Engine& engine);
  void finishShot(eng::Engine& engine);

  std::vector<Shot> shots_;
  std::size_t next_ = 0;
  Phase phase_ = Phase::WaitForBird;
  int restFrames_ = 0;
  float releasedAt_ = 0;
  float doneAt_ = 0;
  std::optional<float> startedAt_;
};
