#include "envelope.h"

#include <algorithm>

namespace synth {

namespace {

// Falls from 1 to 0 as x goes from 0 to 1, fast at first like a natural decay, and lands exactly on 0 (no click).
double fall(double x) {
  const double rest = 1.0 - std::clamp(x, 0.0, 1.0);
  return rest * rest * rest;
}

double heldLevel(const Envelope& envelope, double t) {
  if (t < envelope.attack) return t / envelope.attack;
  const double intoDecay = t - envelope.attack;
  if (intoDecay < envelope.decay) return envelope.sustain + (1.0 - envelope.sustain) * fall(intoDecay / envelope.decay);
  return envelope.sustain;
}

}  // namespace

double envelopeLevel(const Envelope& envelope, double t, double gate) {
  if (t < gate) return heldLevel(envelope, t);
  const double intoRelease = t - gate;
  if (intoRelease >= envelope.release) return 0.0;
  return heldLevel(envelope, gate) * fall(intoRelease / envelope.release);
}

}  // namespace synth
