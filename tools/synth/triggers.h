#pragma once
// Expands a voice into the individual notes it plays: once, scattered, or along its sequence.
#include <cstdint>
#include <optional>
#include <vector>

#include "recipe.h"

namespace synth {

struct Trigger {
  double time = 0.0;  // seconds from the start of the sound
  double gate = 0.0;  // seconds held before release
  double gain = 1.0;
  std::optional<double> frequency;  // start pitch; unset: the voice's own
  std::uint64_t seed = 0;           // for this note's noise
};

std::vector<Trigger> expandTriggers(const Voice& voice, double tempo, std::uint64_t voiceSeed);

// Seconds all passes of the voice's sequence last; a loop is as long as its longest sequence, and a voice
// that starts late (an echo) wraps round rather than stretching the loop.
double sequenceSeconds(const Voice& voice, double tempo);

}  // namespace synth
