#pragma once
// The game's one random source; seeded, so a headless run repeats exactly.
#include <cstdint>
#include <random>

#include "platform/math.h"

namespace eng {

class Random {
 public:
  explicit Random(std::uint32_t seed = 0) : gen_(seed) {}
  void seed(std::uint32_t s) { gen_.seed(s); }

  // Both ends included.
  float range(float lo, float hi) {
    double u = static_cast<double>(gen_()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(lo + (hi - lo) * u);
  }
  // Upper end excluded; lo when the range is empty.
  int range(int lo, int hi) {
    if (hi <= lo) return lo;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<std::int64_t>(gen_() % span));
  }
  Vec3 onUnitSphere() {
    // Uniform: z uniform in [-1, 1], angle uniform around it.
    float z = range(-1.0f, 1.0f);
    float a = range(0.0f, 2 * kPi);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
  }

 private:
  std::mt19937 gen_;
};

}  // namespace eng
