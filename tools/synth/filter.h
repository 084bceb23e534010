#pragma once
// A state-variable filter (trapezoidal form): stays stable while its cutoff sweeps every sample.
#include "recipe.h"

namespace synth {

class StateVariableFilter {
 public:
  StateVariableFilter(FilterType type, double resonance);

  double process(double input, double cutoff);

 private:
  FilterType type_;
  double damping_;
  double state1_ = 0.0;
  double state2_ = 0.0;
};

}  // namespace synth
