/*
 * Turns sequence text into a flat list of notes timed in beats. parseSequence takes the notes from
 * the sequence or from a shared pattern, splits each bar string at whitespace and passes the
 * tokens in order to addToken. sequence.lengthBeats is also the write position: a token's notes
 * start there, and it then moves on by the token's length, so each bar starts where the last one
 * ended.
 */
#include "note_sequence.h"

#include <charconv>
#include <sstream>
#include <string>

#include "note_name.h"

namespace synth {

namespace {

constexpr double kMaxBeats = 1024.0;

// Reads one token at beat into sequence; step is the length of a token without ":beats".
void addToken(const JsonNode& node, int index, const std::string& token, double step, Sequence& sequence) {
  const auto complain = [&](const std::string& problem) {
    node.fail("token " + std::to_string(index) + " \"" + token + "\": " + problem);
  };
  // Without a colon, find gives npos and the substr below takes the whole token.
  const std::size_t colon = token.find(':');
  const std::string pitches = token.substr(0, colon);
  double beats = step;
  if (colon != std::string::npos) {
    const char* first = token.data() + colon + 1;
    const char* last = token.data() + token.size();
    const auto [end, error] = std::from_chars(first, last, beats);
    // "C4:" fails because there is no number to read, and "C4:1x" because text is left over. The
    // negated range also turns away a NaN, which from_chars can read.
    if (error != std::errc() || end != last || !(beats > 0.0 && beats <= kMaxBeats))
      complain("the length after ':' must be a positive number of beats");
  }
  if (pitches == "x") {
    sequence.notes.push_back({sequence.lengthBeats, beats, std::nullopt});
  } else if (pitches != "-") {
    std::istringstream chord(pitches);
    for (std::string name; std::getline(chord, name, '+');) {
      const auto frequency = noteFrequency(name);
      if (!frequency) complain("'" + name + "' is not a note name (use e.g. C4, F#5, Bb3; x for a hit, - for a rest)");
      // The notes of a chord share one beat, as the position moves only after the loop.
      sequence.notes.push_back({sequence.lengthBeats, beats, frequency});
    }
  }
  // With a step of 0.5, "C4 -:1 E4" puts notes at beats 0 and 1.5 and ends at 2.
  sequence.lengthBeats += beats;
}

// The notes written in the sequence itself, or the shared pattern it names.
JsonNode notesOf(const JsonNode& node, const std::optional<JsonNode>& patterns) {
  const auto notes = node.find("notes");
  const auto pattern = node.find("pattern");
  if (notes && pattern) node.fail("a sequence takes either 'notes' or 'pattern', not both");
  if (notes) return *notes;
  if (!pattern) node.fail("missing required key 'notes' (or 'pattern')");
  const std::string name = pattern->string();
  // A pattern that is found keeps its own path, so a bad token in it is reported under 'patterns'
  // and not under the voice.
  if (const auto found = patterns ? patterns->find(name) : std::nullopt) return *found;
  pattern->fail("unknown pattern '" + name + "': add it under the recipe's 'patterns'");
}

}  // namespace

Sequence parseSequence(const JsonNode& node, const std::optional<JsonNode>& patterns) {
  node.expectObject({"notes", "pattern", "step", "repeat", "gate"});
  Sequence sequence;
  const double step = node.number("step", 1.0, 1.0 / 64, kMaxBeats);
  sequence.repeat = node.integer("repeat", 1, 1, 256);
  sequence.gate = node.number("gate", sequence.gate, 0.01, 1.0);
  // A long tune reads best as one string per bar, so notes may be a string or a list of them.
  for (const JsonNode& bar : notesOf(node, patterns).elements(true)) {
    std::istringstream tokens(bar.string());
    // Token numbers start again at 0 in each bar; the bar's path tells which bar is meant.
    int index = 0;
    for (std::string token; tokens >> token; ++index) addToken(bar, index, token, step, sequence);
  }
  // Token lengths are above zero, so a zero total means there were no tokens. Rests alone are
  // enough to pass.
  if (sequence.lengthBeats <= 0.0) node.fail("a sequence needs at least one note or rest");
  return sequence;
}

}  // namespace synth
