/*
 * Measures a clip's loudest sample for the gain shared by the mix.
 */
#include "platform/sdl/audio_headroom.h"

#include <cstdlib>

namespace eng {

float peakOf(std::span<const std::int16_t> samples) {
  int loudest = 0;
  // As an int, -32768 negates to 32768 without overflow and gives a peak of exactly 1; no samples
  // give 0.
  for (std::int16_t s : samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
  return static_cast<float>(loudest) / 32768.0f;
}

}  // namespace eng
