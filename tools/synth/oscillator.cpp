/*
 * Steps a phase, counted in cycles, through one waveform. next() takes the sample at the current
 * phase plus the offset and only then advances, while shape() maps a phase to a level. Noise skips
 * shape() and repeats a held random value until the phase wraps.
 */
#include "oscillator.h"

#include <cmath>
#include <numbers>

#include "sample_rate.h"

namespace synth {

namespace {

// Negative input works too: -0.25 becomes 0.75, which phase offsets and the square's second edge
// rely on.
double wrap(double phase) { return phase - std::floor(phase); }

// Polynomial band-limited step: smooths a unit jump at phase 0 spread over one sample either side.
double polyBlep(double phase, double step) {
  if (phase < step) {
    const double x = phase / step;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - step) {
    const double x = (phase - 1.0) / step;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

}  // namespace

Oscillator::Oscillator(Waveform wave, double duty, std::uint64_t seed)
    : wave_(wave), duty_(duty), random_(seed), held_(random_.bipolar()) {}

double Oscillator::next(double frequency, double phaseOffset) {
  const double step = std::fabs(frequency) / kSampleRate;
  const double sample = wave_ == Waveform::Noise ? held_ : shape(wrap(phase_ + phaseOffset), step);
  phase_ += step;
  // Noise at 441 Hz moves 0.01 cycles per sample, so a value lasts about 100 samples.
  if (phase_ >= 1.0) {
    phase_ = wrap(phase_);
    if (wave_ == Waveform::Noise) held_ = random_.bipolar();
  }
  return sample;
}

double Oscillator::shape(double phase, double step) const {
  switch (wave_) {
    case Waveform::Sine:
      return std::sin(2.0 * std::numbers::pi * phase);
    case Waveform::Saw:
      // The correction brings both sides of the jump to 0 where the phase wraps.
      return 2.0 * phase - 1.0 - polyBlep(phase, step);
    case Waveform::Square: {
      const double naive = phase < duty_ ? 1.0 : -1.0;
      const double edges = polyBlep(phase, step) - polyBlep(wrap(phase - duty_), step);
      // Subtracting the mean keeps narrow pulses from carrying a DC offset.
      return naive + edges - (2.0 * duty_ - 1.0);
    }
    case Waveform::Triangle:
      // The quarter-cycle shift makes it start at 0 and rise, like the sine: 1 at phase 0.25, -1
      // at 0.75.
      return 1.0 - 4.0 * std::fabs(wrap(phase + 0.25) - 0.5);
    case Waveform::Noise:
      break;
  }
  return held_;
}

}  // namespace synth
