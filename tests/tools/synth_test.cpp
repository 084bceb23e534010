// The sound synthesiser: repeatable output, lengths and levels, error reports, and the WAV it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "recipe_error.h"
#include "recipe_parser.h"
#include "render.h"
#include "sample_rate.h"
#include "wav.h"

namespace {

// Parses from memory, so no file is needed; the name passed along is just the source the parser is
// told.
std::vector<std::int16_t> render(const std::string& json) {
  return synth::renderRecipe(synth::parseRecipe(json, "test.json"));
}

// Covers from up to but not including to, which must not exceed the size, as the access is
// unchecked. The result is an int because the magnitude of -32768 does not fit in 16 bits. An
// empty range gives 0.
int peakOf(const std::vector<std::int16_t>& pcm, std::size_t from, std::size_t to) {
  int peak = 0;
  for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(pcm[i])));
  return peak;
}

std::filesystem::path tempFile(const std::string& name) { return std::filesystem::path(testing::TempDir()) / name; }

// Every randomised part at once: scattered noise hits, a filter sweep, vibrato and phase modulation.
std::string noisyRecipe(int seed) {
  // The seed is the only part that varies, so any difference between two renders must come from
  // it.
  return R"({"seed": )" + std::to_string(seed) + R"(, "voices": [
    {"wave": "noise", "scatter": {"count": 12, "spread": 0.2, "pitch_jitter": 3, "gain_jitter": 0.5},
     "filter": {"type": "bandpass", "cutoff": {"start": 4000, "end": 500}}, "envelope": {"decay": 0.05}},
    {"wave": "square", "pitch": {"start": "A4", "end": "A3"}, "duration": 0.1,
     "vibrato": {"rate": 6, "depth": 0.5}, "fm": {"ratio": 2, "index": 3}}]})";
}

// The last check is what gives the first its weight: a renderer that ignored the seed would repeat
// itself too.
TEST(Synth, RenderingRepeatsExactlyForTheSameSeed) {
  const auto first = render(noisyRecipe(7));
  EXPECT_EQ(first, render(noisyRecipe(7)));
  EXPECT_NE(first, render(noisyRecipe(8)));
}

TEST(Synth, OneShotHasItsLengthAndLevelWithoutClipping) {
  // Held 0.25 s, released over 0.05 s; gain 3 would clip if the output were not normalised.
  const auto pcm = render(R"({"level": 0.5, "voices": [{"wave": "saw", "pitch": 220, "gain": 3, "duration": 0.25,
    "envelope": {"attack": 0.01, "sustain": 1, "release": 0.05}}]})");
  // 0.25 s held plus 0.05 s of release is 0.3 s, or 13230 samples at 44100 a second.
  ASSERT_EQ(pcm.size(), static_cast<std::size_t>(0.3 * synth::kSampleRate));
  const int peak = peakOf(pcm, 0, pcm.size());
  // Half of full scale is 16383.5, so a tolerance of 1 accepts rounding either way.
  EXPECT_NEAR(peak, 0.5 * 32767, 1.0);
  double energy = 0.0;
  // The fading release is left out, as it would pull the average down. A steady saw gives about
  // 0.577 of its peak; one silent for half of this span would give about 0.41 and fail the 0.45
  // limit.
  const std::size_t held = static_cast<std::size_t>(0.25 * synth::kSampleRate);
  // Summed as double because a squared peak is about 268 million, and eight of those already
  // overflow a 32-bit int.
  for (std::size_t i = 0; i < held; ++i) energy += static_cast<double>(pcm[i]) * pcm[i];
  // A saw's RMS is peak / sqrt(3); well above that bound means the note really sounds throughout.
  EXPECT_GT(std::sqrt(energy / held), 0.45 * peak);
  // The release has reached silence by the final sample, so the sound does not end on a step.
  EXPECT_EQ(pcm.back(), 0);
}

TEST(Synth, LoopTakesItsSequenceLengthAndWrapsTheTail) {
  // Four beats at 120 bpm is 2 s; the last note's release rings past the end and must reappear at the start.
  const auto pcm = render(R"({"tempo": 120, "loop": true, "voices": [{"wave": "sine", "pitch": "G4",
    "envelope": {"sustain": 1, "release": 0.2}, "sequence": {"notes": "-:2 -:0.5 x:0.5 C5+E5", "gate": 1}}]})");
  // The beats are 2 + 0.5 + 0.5 + 1 = 4, at half a second each. The length is that of the sequence
  // alone, without the 0.2 s release after it.
  ASSERT_EQ(pcm.size(), static_cast<std::size_t>(2 * synth::kSampleRate));
  const std::size_t tenthOfSecond = synth::kSampleRate / 10;
  // The sequence opens with rests, so what sounds in the first 0.1 s can only be the wrapped
  // release of the final chord.
  EXPECT_GT(peakOf(pcm, 0, tenthOfSecond), 1000);
  // From 0.5 s to 1.2 s there must be exact silence: the wrapped tail is over by 0.2 s, and the
  // first note starts after 2.5 beats, at 1.25 s.
  EXPECT_EQ(peakOf(pcm, 5 * tenthOfSecond, 12 * tenthOfSecond), 0);
}

TEST(SynthRecipe, ErrorsNameTheFileThePathAndTheProblem) {
  // The path must match exactly, while the problem need only appear somewhere in the message.
  struct Case {
    std::string json, path, problem;
  };
  // Positions count from zero: H4:2 is token 1 of notes[1], the second token of the second string.
  // For an unknown or missing key the path names the object around it, and for text that does not
  // parse it is the root, "$".
  const std::vector<Case> cases = {
      {R"({"voices": [{"wave": "sine", "pitch": 440}, {"wave": "sinus", "pitch": 440}]})", "$.voices[1].wave",
       "unknown oscillator 'sinus'"},
      {R"({"voices": [{"wave": "sine", "pitch": 440, "gain": "loud"}]})", "$.voices[0].gain",
       "expected a number, got string"},
      {R"({"voices": [{"wave": "saw", "sequence": {"notes": ["C4 E4", "G4 H4:2"]}}]})", "$.voices[0].sequence.notes[1]",
       "token 1 \"H4:2\""},
      {R"({"voices": [{"wave": "sine", "pitch": 440, "envelope": {"atack": 0.1}}]})", "$.voices[0].envelope",
       "unknown key 'atack'"},
      {R"({"voices": [{"wave": "triangle"}]})", "$.voices[0]", "missing required key 'pitch'"},
      {R"({"patterns": {"tune": "C4"}, "voices": [{"wave": "saw", "sequence": {"pattern": "tuen"}}]})",
       "$.voices[0].sequence.pattern", "unknown pattern 'tuen'"},
      {R"({"voices": [)", "$", "not valid JSON"},
  };
  const std::filesystem::path file = tempFile("bad_recipe.json");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.json);
    // The temporary stream is closed by the end of the statement, so loadRecipe finds the whole
    // text; every case overwrites the same file.
    std::ofstream(file) << test.json;
    try {
      synth::loadRecipe(file);
      ADD_FAILURE() << "accepted a bad recipe";
    } catch (const synth::RecipeError& error) {
      EXPECT_EQ(error.source(), file.string());
      EXPECT_EQ(error.path(), test.path);
      EXPECT_NE(error.problem().find(test.problem), std::string::npos) << error.problem();
      EXPECT_EQ(std::string(error.what()), file.string() + ": " + test.path + ": " + error.problem());
    }
  }
}

// The lowest byte comes first: 0x44, 0xAC, 0, 0 gives 0xAC44, which is 44100. The size may be at
// most 4, the width of the result. The cast before the shift keeps a high top byte out of the sign
// bit, and at() throws if the file is too short.
std::uint32_t readLittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) value |= static_cast<std::uint32_t>(bytes.at(at + i)) << (8 * i);
  return value;
}

TEST(SynthWav, WrittenFileParsesBackAsMono16BitPcm) {
  // Both ends of the 16-bit range are included, along with a negative value, to catch a lost sign
  // or a clamp.
  const std::vector<std::int16_t> samples = {0, 1000, -1000, 32767, -32768};
  const std::filesystem::path file = tempFile("written.wav");
  synth::writeWavFile(file, samples, synth::kSampleRate);
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

  // A 44-byte header and five 2-byte samples make 54. This stops the test on a wrong size, because
  // tag() below reads without bounds checks.
  ASSERT_EQ(bytes.size(), 44u + 2 * samples.size());
  const auto tag = [&](std::size_t at) { return std::string(bytes.begin() + at, bytes.begin() + at + 4); };
  EXPECT_EQ(tag(0), "RIFF");
  // The count leaves out the tag and the size field themselves: 54 - 8 = 46.
  EXPECT_EQ(readLittleEndian(bytes, 4, 4), bytes.size() - 8);
  EXPECT_EQ(tag(8), "WAVE");
  EXPECT_EQ(tag(12), "fmt ");
  EXPECT_EQ(readLittleEndian(bytes, 16, 4), 16u);
  EXPECT_EQ(readLittleEndian(bytes, 20, 2), 1u);  // integer PCM
  EXPECT_EQ(readLittleEndian(bytes, 22, 2), 1u);  // mono
  EXPECT_EQ(readLittleEndian(bytes, 24, 4), 44100u);
  // Bytes per second: 44100 samples of 2 bytes. The next two fields must agree with it, at 2 bytes
  // a frame and 16 bits a sample.
  EXPECT_EQ(readLittleEndian(bytes, 28, 4), 88200u);
  EXPECT_EQ(readLittleEndian(bytes, 32, 2), 2u);
  EXPECT_EQ(readLittleEndian(bytes, 34, 2), 16u);
  EXPECT_EQ(tag(36), "data");
  EXPECT_EQ(readLittleEndian(bytes, 40, 4), 2 * samples.size());
  // Narrowing to 16 bits restores the sign: -1000 is read as 64536 and becomes -1000 again.
  for (std::size_t i = 0; i < samples.size(); ++i)
    EXPECT_EQ(static_cast<std::int16_t>(readLittleEndian(bytes, 44 + 2 * i, 2)), samples[i]);
}

}  // namespace
