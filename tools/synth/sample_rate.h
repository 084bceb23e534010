#pragma once
// The one output format every generated sound shares.

namespace synth {

inline constexpr int kSampleRate = 44100;

}  // namespace synth
