#pragma once
// Note names such as "A4", "F#5" or "Bb3" to frequencies (equal temperament, A4 = 440 Hz).
#include <optional>
#include <string_view>

namespace synth {

std::optional<double> noteFrequency(std::string_view name);

}  // namespace synth
