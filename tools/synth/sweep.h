#pragma once
// A value that glides exponentially from start to end: pitch drops, filter sweeps, FM depth.
#include <optional>

namespace synth {

struct Sweep {
  double start = 0.0;
  double end = 0.0;
  std::optional<double> time;  // seconds; unset means over the whole sounding note

  static Sweep constant(double value) { return {value, value, std::nullopt}; }
  Sweep scaled(double factor) const { return {start * factor, end * factor, time}; }
  // Value at t seconds into a note that sounds for span seconds.
  double at(double t, double span) const;
};

}  // namespace synth
