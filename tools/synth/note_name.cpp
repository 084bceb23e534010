/*
 * Turns a letter A to G, an optional # or b and one octave digit into a frequency in Hz, or
 * nullopt for other text.
 */
#include "note_name.h"

#include <cmath>

namespace synth {

std::optional<double> noteFrequency(std::string_view name) {
  // Semitones above C for the letters A..G.
  constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};
  if (name.size() < 2 || name.front() < 'A' || name.front() > 'G') return std::nullopt;
  int semitone = kLetterSemitones[name.front() - 'A'];
  name.remove_prefix(1);
  if (name.front() == '#' || name.front() == 'b') {
    semitone += name.front() == '#' ? 1 : -1;
    name.remove_prefix(1);
  }
  if (name.size() != 1 || name.front() < '0' || name.front() > '9') return std::nullopt;
  const int octave = name.front() - '0';
  // C4 gives 5 * 12 + 0 = 60 and A4 gives 69, the 440 Hz reference. Cb4 gives 59, the same as B3.
  const int midi = (octave + 1) * 12 + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace synth
