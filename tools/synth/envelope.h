#pragma once
// Amplitude of an attack-decay-sustain-release envelope.
#include "recipe.h"

namespace synth {

// Level at t seconds into a note held for gate seconds. Reaches exactly zero at gate + release.
double envelopeLevel(const Envelope& envelope, double t, double gate);

}  // namespace synth
