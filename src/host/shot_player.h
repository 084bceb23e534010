#pragma once
// Plays shots through the bird's own operations, for tests and level designers:
// takes hold of the current bird once it rests on the slingshot, pulls it to the
// rest point + (dx, dy) over a few frames and lets go. Also tells when the level
// has been decided.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

struct Shot {
  float dx = 0, dy = 0;
  std::optional<float> tapAfter;  // seconds after release
};

// "DX,DY" or "DX,DY@T"; nullopt when malformed.
std::optional<Shot> parseShot(const std::string& text);

class ShotPlayer {
 public:
  explicit ShotPlayer(std::vector<Shot> shots) : shots_(std::move(shots)) {}

  // After every frame.
  void afterFrame(eng::Engine& engine);

  enum class Outcome { Running, Cleared, Failed, Undecided };
  // Undecided once every shot is played and the level has settled undecided,
  // or when `timeUp` while it is still moving.
  Outcome outcome(bool timeUp) const;
  std::uint32_t score() const;

 private:
  enum class Phase { WaitForBird, Pull, Hold, Flying, Done };
  std::vector<Shot> shots_;
  std::size_t next_ = 0;
  Phase phase_ = Phase::WaitForBird;
  int frames_ = 0;
  float releasedAt_ = 0;
  bool tapped_ = false;
};
