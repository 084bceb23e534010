#pragma once
// Renders one triggered note of a voice: oscillator, phase modulation, filter, envelope.
#include <vector>

#include "recipe.h"
#include "triggers.h"

namespace synth {

// Samples from the note's onset until its release has died away.
std::vector<double> renderNote(const Voice& voice, const Trigger& trigger);

}  // namespace synth
