/*
 * Mixes a recipe's notes in doubles and converts the result to 16-bit samples. mixVoices adds each
 * rendered note at its trigger time; the mix is then folded into a loop, cut to an explicit length
 * or left as it is. Normalising comes last because folding sums samples and can change the peak.
 */
#include "render.h"

#include <algorithm>
#include <cmath>

#include "note_renderer.h"
#include "random.h"
#include "sample_rate.h"
#include "triggers.h"

namespace synth {

namespace {

// A sound cut short by an explicit length fades over this long instead of clicking.
constexpr double kCutFadeSeconds = 0.01;

std::size_t toSamples(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kSampleRate)); }

std::vector<double> mixVoices(const Recipe& recipe) {
  std::vector<double> mix;
  for (std::size_t v = 0; v < recipe.voices.size(); ++v) {
    const Voice& voice = recipe.voices[v];
    // The voice's index goes into its seed, so moving a voice within the recipe changes its random
    // stream.
    for (const Trigger& trigger : expandTriggers(voice, recipe.tempo, mixSeed(recipe.seed, v))) {
      const std::vector<double> note = renderNote(voice, trigger);
      const std::size_t offset = toSamples(trigger.time);
      // The buffer only grows, and new samples start at zero, so notes may come in any order.
      mix.resize(std::max(mix.size(), offset + note.size()));
      for (std::size_t i = 0; i < note.size(); ++i) mix[offset + i] += note[i];
    }
  }
  return mix;
}

double loopSeconds(const Recipe& recipe) {
  if (recipe.length) return *recipe.length;
  double longest = 0.0;
  for (const Voice& voice : recipe.voices) longest = std::max(longest, sequenceSeconds(voice, recipe.tempo));
  return longest;
}

// Whatever rings past the loop's end is added back at its start, so the repeat has no seam.
std::vector<double> foldIntoLoop(const std::vector<double>& mix, std::size_t length) {
  std::vector<double> loop(length);
  // With a length of 100, sample 250 lands at 50; a long tail may wrap several times.
  for (std::size_t i = 0; i < mix.size(); ++i) loop[i % length] += mix[i];
  return loop;
}

void cutTo(std::vector<double>& mix, std::size_t length) {
  // A mix shorter than the length is padded with silence.
  mix.resize(length);
  const std::size_t fade = std::min(length, toSamples(kCutFadeSeconds));
  // Runs backwards from the last sample, which becomes 0. The fade is 441 samples long unless the
  // sound is shorter.
  for (std::size_t i = 0; i < fade; ++i) mix[length - 1 - i] *= static_cast<double>(i) / fade;
}

std::vector<std::int16_t> normalise(const std::vector<double>& mix, double level) {
  double peak = 0.0;
  for (double sample : mix) peak = std::max(peak, std::fabs(sample));
  // A silent mix gets scale 0, which avoids dividing by zero. At level 0.8 the peak becomes 26214.
  const double scale = peak > 0.0 ? level * 32767.0 / peak : 0.0;
  std::vector<std::int16_t> pcm(mix.size());
  std::transform(mix.begin(), mix.end(), pcm.begin(),
                 [scale](double sample) { return static_cast<std::int16_t>(std::lround(sample * scale)); });
  return pcm;
}

}  // namespace

std::vector<std::int16_t> renderRecipe(const Recipe& recipe) {
  std::vector<double> mix = mixVoices(recipe);
  if (recipe.loop) {
    // At least one sample, since the fold takes a remainder by this length.
    mix = foldIntoLoop(mix, std::max<std::size_t>(1, toSamples(loopSeconds(recipe))));
  } else if (recipe.length) {
    cutTo(mix, toSamples(*recipe.length));
  }
  return normalise(mix, recipe.level);
}

}  // namespace synth
