#include "filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sample_rate.h"

namespace synth {

StateVariableFilter::StateVariableFilter(FilterType type, double resonance) : type_(type), damping_(1.0 / resonance) {}

double StateVariableFilter::process(double input, double cutoff) {
  // Keep below Nyquist, where the warped gain would blow up.
  const double safeCutoff = std::min(cutoff, 0.45 * kSampleRate);
  const double g = std::tan(std::numbers::pi * safeCutoff / kSampleRate);
  const double a1 = 1.0 / (1.0 + g * (g + damping_));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = input - state2_;
  const double band = a1 * state1_ + a2 * v3;
  const double low = state2_ + a2 * state1_ + a3 * v3;
  state1_ = 2.0 * band - state1_;
  state2_ = 2.0 * low - state2_;
  switch (type_) {
    case FilterType::LowPass:
      return low;
    case FilterType::HighPass:
      return input - damping_ * band - low;
    case FilterType::BandPass:
      break;
  }
  // Scaled so the peak passes at unity whatever the resonance.
  return damping_ * band;
}

}  // namespace synth
