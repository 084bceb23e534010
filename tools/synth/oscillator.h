#pragma once
// One waveform generator with its own phase; band-limited edges keep high notes from buzzing.
#include <cstdint>

#include "random.h"
#include "recipe.h"

namespace synth {

class Oscillator {
 public:
  Oscillator(Waveform wave, double duty, std::uint64_t seed);

  // The next sample at frequency Hz. phaseOffset (in cycles) is for phase modulation.
  // Noise holds each random value for one cycle, so its pitch sets how gritty it is.
  double next(double frequency, double phaseOffset = 0.0);

 private:
  double shape(double phase, double step) const;

  Waveform wave_;
  double duty_;
  Random random_;
  double phase_ = 0.0;
  double held_;
};

}  // namespace synth
