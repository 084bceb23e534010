#pragma once
// A random source of integers only (SplitMix64): a seed draws the same numbers on
// every machine and with every standard library, as the daily level needs of
// its layout and of the search that proves it.
#include <cstdint>
#include <span>

class SplitRandom {
 public:
  explicit SplitRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next();
  // In [0, n); 0 when n is 0.
  std::uint32_t below(std::uint32_t n);
  // In [lo, hi], both ends included.
  std::int32_t between(std::int32_t lo, std::int32_t hi);
  bool percent(std::uint32_t chance) { return below(100) < chance; }
  template <class T>
  const T& pick(std::span<const T> from) {
    return from[below(static_cast<std::uint32_t>(from.size()))];
  }
  // An exactly representable float in [0, 1): 24 random bits over 2^24.
  float unit();

 private:
  std::uint64_t state_;
};
