#include "sweep.h"

#include <algorithm>
#include <cmath>

namespace synth {

double Sweep::at(double t, double span) const {
  const double glide = time.value_or(span);
  if (glide <= 0.0) return end;
  const double progress = std::clamp(t / glide, 0.0, 1.0);
  // Exponential, so a pitch glide moves by equal musical intervals per second.
  return start * std::pow(end / start, progress);
}

}  // namespace synth
