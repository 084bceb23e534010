#pragma once
// Headroom for the mix: the mixer adds sounds and saturates at full scale, so a
// few loud hits at once would clip. Every playing sound is turned down by one
// shared gain whenever their summed peaks would pass the ceiling.
#include <cstdint>
#include <span>

namespace eng {

// Where the summed peaks are held: -1 dBFS.
inline constexpr float kMixCeiling = 0.891f;

// The loudest sample of 16-bit audio, as a fraction of full scale.
float peakOf(std::span<const std::int16_t> samples);

// The gain for every playing sound, given the sum of their peaks times their volumes.
constexpr float headroomGain(float summedPeaks) { return summedPeaks > kMixCeiling ? kMixCeiling / summedPeaks : 1.0f; }

}  // namespace eng
