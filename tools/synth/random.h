#pragma once
// A tiny seeded generator, so noise and scattered hits come out the same on every build.
#include <cstdint>

namespace synth {

// Folds a value into a seed (splitmix64 finaliser): each voice and hit gets its own stream.
constexpr std::uint64_t mixSeed(std::uint64_t seed, std::uint64_t value) {
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (value + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(mixSeed(seed, 0)) {}

  // Uniform in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  // Uniform in [-1, 1).
  double bipolar() { return unit() * 2.0 - 1.0; }

 private:
  std::uint64_t next() {
    state_ += 0x9E3779B97F4A7C15ull;
    return mixSeed(state_, 0);
  }

  std::uint64_t state_;
};

}  // namespace synth
