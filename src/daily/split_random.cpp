#include "daily/split_random.h"

std::uint64_t SplitRandom::next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// The high bits times n: no modulo bias worth a level, and no division.
std::uint32_t SplitRandom::below(std::uint32_t n) { return static_cast<std::uint32_t>(((next() >> 32) * n) >> 32); }

std::int32_t SplitRandom::between(std::int32_t lo, std::int32_t hi) {
  return lo + static_cast<std::int32_t>(below(static_cast<std::uint32_t>(hi - lo + 1)));
}

float SplitRandom::unit() { return static_cast<float>(next() >> 40) / 16777216.0f; }
