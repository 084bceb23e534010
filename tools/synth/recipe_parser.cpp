/*
 * Reads recipe JSON into a Recipe and checks it on the way. loadRecipe reads the file, parseRecipe
 * parses the text and parseRoot walks the tree, calling one reader per kind of object. An object
 * reader first rejects unknown keys, then fetches its members through the range-checked JsonNode
 * calls. Rules that involve several keys come after those keys have been read. The first problem
 * throws, so a partly filled Recipe never reaches the caller.
 */
#include "recipe_parser.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "json_node.h"
#include "note_name.h"
#include "note_sequence.h"
#include "recipe_error.h"

namespace synth {

namespace {

// Caps each time value by itself, not the whole sound: a start of 60 with a release of 60 still
// passes.
constexpr double kMaxSeconds = 60.0;

// The list only refers to its entries, so a table written in the call lasts just until that call
// ends. Callers spell out Enum because it can't be deduced from nested braces.
template <class Enum>
using NameTable = std::initializer_list<std::pair<std::string_view, Enum>>;

template <class Enum>
Enum parseName(const JsonNode& node, std::string_view kind, NameTable<Enum> names) {
  const std::string name = node.string();
  // Collects the names tried so far; the list is complete only when nothing matched, which is the
  // one case that uses it. Matching is exact, so "Sine" is unknown.
  std::string known;
  for (const auto& [candidate, value] : names) {
    if (candidate == name) return value;
    known += (known.empty() ? "" : ", ") + std::string(candidate);
  }
  node.fail("unknown " + std::string(kind) + " '" + name + "' (expected one of: " + known + ")");
}

// Hz, or a note name such as "A4".
double parseFrequency(const JsonNode& node) {
  if (!node.isString()) return node.number(1.0, 20000.0);
  // Names need no range check of their own: they run from Cb0, about 15.4 Hz, to B#9, about 16744
  // Hz.
  if (const auto frequency = noteFrequency(node.string())) return *frequency;
  node.fail("'" + node.string() + "' is not a note name (use e.g. C4, F#5, Bb3)");
}

// The lower bounds of the sweep readers stay above zero because Sweep::at divides by the start
// value and raises the ratio to a power.
double parseCutoff(const JsonNode& node) { return node.number(10.0, 20000.0); }
double parseModulationIndex(const JsonNode& node) { return node.number(0.01, 50.0); }

// A single value, or {"start", "end", "time"} for a glide.
Sweep parseSweep(const JsonNode& node, double (*readValue)(const JsonNode&)) {
  if (!node.isObject()) return Sweep::constant(readValue(node));
  node.expectObject({"start", "end", "time"});
  Sweep sweep;
  sweep.start = readValue(node.at("start"));
  const auto end = node.find("end");
  // Without an end the sweep stays at its start value.
  sweep.end = end ? readValue(*end) : sweep.start;
  // An unset time means the glide lasts for the note's whole span, while 0 goes straight to the
  // end value.
  sweep.time = node.optionalNumber("time", 0.0, kMaxSeconds);
  return sweep;
}

Envelope parseEnvelope(const JsonNode& node) {
  node.expectObject({"attack", "decay", "sustain", "release"});
  const Envelope defaults;
  // The values fill the struct by position, so their order must match the fields of Envelope. The
  // same holds for the other readers that return a braced list.
  return {node.number("attack", defaults.attack, 0.0, kMaxSeconds),
          node.number("decay", defaults.decay, 0.0, kMaxSeconds), node.number("sustain", defaults.sustain, 0.0, 1.0),
          node.number("release", defaults.release, 0.0, kMaxSeconds)};
}

Filter parseFilter(const JsonNode& node) {
  node.expectObject({"type", "cutoff", "resonance"});
  Filter filter;
  // Type and cutoff are required; only the resonance has a default.
  filter.type = parseName<FilterType>(
      node.at("type"), "filter type",
      {{"lowpass", FilterType::LowPass}, {"highpass", FilterType::HighPass}, {"bandpass", FilterType::BandPass}});
  filter.cutoff = parseSweep(node.at("cutoff"), parseCutoff);
  filter.resonance = node.number("resonance", filter.resonance, 0.1, 30.0);
  return filter;
}

Vibrato parseVibrato(const JsonNode& node) {
  node.expectObject({"rate", "depth", "delay"});
  const Vibrato defaults;
  return {node.number("rate", defaults.rate, 0.1, 50.0), node.number("depth", defaults.depth, 0.0, 12.0),
          node.number("delay", defaults.delay, 0.0, kMaxSeconds)};
}

Modulation parseModulation(const JsonNode& node) {
  node.expectObject({"ratio", "index"});
  // The index can't be 0, so a voice without modulation leaves the whole 'fm' object out.
  return {node.at("ratio").number(0.01, 32.0), parseSweep(node.at("index"), parseModulationIndex)};
}

Scatter parseScatter(const JsonNode& node) {
  node.expectObject({"count", "spread", "pitch_jitter", "gain_jitter", "fade"});
  // Count and spread have no defaults, whereas the jitters and the fade are off unless given.
  return {node.at("count").integer(1, 256), node.at("spread").number(0.0, kMaxSeconds),
          node.number("pitch_jitter", 0.0, 0.0, 24.0), node.number("gain_jitter", 0.0, 0.0, 1.0),
          node.number("fade", 0.0, 0.0, 1.0)};
}

Voice parseVoice(const JsonNode& node, const std::optional<JsonNode>& patterns) {
  // 'about' is accepted but not read, which leaves it free for remarks.
  node.expectObject({"about", "wave", "duty", "pitch", "transpose", "vibrato", "fm", "envelope", "filter", "start",
                     "gain", "duration", "sequence", "scatter"});
  Voice voice;
  voice.wave = parseName<Waveform>(node.at("wave"), "oscillator",
                                   {{"sine", Waveform::Sine},
                                    {"square", Waveform::Square},
                                    {"saw", Waveform::Saw},
                                    {"triangle", Waveform::Triangle},
                                    {"noise", Waveform::Noise}});
  // The wave must be known by now, as it decides whether a duty is allowed. On other waves the key
  // is an error and isn't ignored.
  if (const auto duty = node.find("duty")) {
    if (voice.wave != Waveform::Square) duty->fail("'duty' applies only to the square oscillator");
    voice.duty = duty->number(0.01, 0.99);
  }
  if (const auto pitch = node.find("pitch")) voice.pitch = parseSweep(*pitch, parseFrequency);
  voice.transpose = node.number("transpose", 0.0, -48.0, 48.0);
  if (const auto vibrato = node.find("vibrato")) voice.vibrato = parseVibrato(*vibrato);
  if (const auto fm = node.find("fm")) voice.modulation = parseModulation(*fm);
  // A missing envelope keeps the defaults of the struct, and a partial one takes its missing keys
  // from the same defaults.
  if (const auto envelope = node.find("envelope")) voice.envelope = parseEnvelope(*envelope);
  if (const auto filter = node.find("filter")) voice.filter = parseFilter(*filter);
  voice.start = node.number("start", 0.0, 0.0, kMaxSeconds);
  voice.gain = node.number("gain", 1.0, 0.0, 4.0);
  voice.duration = node.optionalNumber("duration", 0.0, kMaxSeconds);
  if (const auto sequence = node.find("sequence")) voice.sequence = parseSequence(*sequence, patterns);
  if (const auto scatter = node.find("scatter")) voice.scatter = parseScatter(*scatter);

  if (voice.sequence && voice.scatter) node.fail("a voice takes either 'sequence' or 'scatter', not both");
  if (voice.sequence && voice.duration)
    node.fail("'duration' does not apply to a sequence: the note lengths set how long each is held");
  // An "x" hit has no frequency and makes this false. For a sequence made only of rests all_of is
  // true, so such a voice needs no pitch.
  const bool everyNoteNamed =
      voice.sequence && std::all_of(voice.sequence->notes.begin(), voice.sequence->notes.end(),
                                    [](const Note& note) { return note.frequency.has_value(); });
  if (voice.wave != Waveform::Noise && !voice.pitch && !everyNoteNamed)
    node.fail("missing required key 'pitch' (only noise, or a sequence of named notes, can do without)");
  return voice;
}

Recipe parseRoot(const JsonNode& root) {
  root.expectObject({"about", "tempo", "seed", "level", "length", "loop", "patterns", "voices"});
  Recipe recipe;
  recipe.tempo = root.number("tempo", recipe.tempo, 20.0, 400.0);
  // The reader works in int, so the seed is limited to 0 through 1073741824.
  recipe.seed = static_cast<std::uint64_t>(root.integer("seed", 1, 0, 1 << 30));
  recipe.level = root.number("level", recipe.level, 0.01, 1.0);
  recipe.length = root.optionalNumber("length", 0.01, kMaxSeconds);
  if (const auto loop = root.find("loop")) recipe.loop = loop->boolean();
  // A pattern's notes are parsed when a sequence names it, and again for each further sequence
  // that does.
  const auto patterns = root.find("patterns");
  if (patterns && !patterns->isObject()) patterns->fail("expected an object of named note lists");
  const JsonNode voices = root.at("voices");
  // A lone voice object is refused here, since elements() is called without allowSingle.
  for (const JsonNode& voice : voices.elements()) recipe.voices.push_back(parseVoice(voice, patterns));
  if (recipe.voices.empty()) voices.fail("a recipe needs at least one voice");
  const bool anySequence = std::any_of(recipe.voices.begin(), recipe.voices.end(),
                                       [](const Voice& voice) { return voice.sequence.has_value(); });
  // One-shots and scatters give no loop period of their own. If both a length and a sequence are
  // present, the length is used.
  if (recipe.loop && !recipe.length && !anySequence)
    root.fail("a loop needs 'length' or a sequence to say how long it is");
  return recipe;
}

}  // namespace

Recipe parseRecipe(std::string_view text, std::string_view source) {
  // The nodes point into this document, so it has to live until parseRoot returns. The finished
  // Recipe holds plain values and doesn't refer to it.
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    // Drop the library's "[json.exception...]" prefix; the rest says where and what.
    const std::string message = error.what();
    const std::size_t prefixEnd = message.find("] ");
    throw RecipeError(std::string(source), "$",
                      "not valid JSON: " + (prefixEnd == std::string::npos ? message : message.substr(prefixEnd + 2)));
  }
  return parseRoot(JsonNode(document, source, "$"));
}

Recipe loadRecipe(const std::filesystem::path& file) {
  // Binary mode hands the bytes to the parser without newline conversion.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RecipeError(file.string(), "$", "cannot open the file");
  std::ostringstream text;
  text << in.rdbuf();
  // The temporary source name lasts until parseRecipe returns, and errors copy it, so the view
  // doesn't outlive it.
  return parseRecipe(text.str(), file.string());
}

}  // namespace synth
