/*
 * Computes one note sample by sample. The swept pitch is bent by vibrato and drives both the
 * modulator and the main oscillator, whose output then goes through the filter, the envelope and
 * the two gains. The oscillators are made afresh for each call and advance once per sample, so the
 * loop must run in order, and overlapping notes share no phase.
 */
#include "note_renderer.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "envelope.h"
#include "filter.h"
#include "oscillator.h"
#include "sample_rate.h"

namespace synth {

namespace {

// The voice's pitch glide moved so it starts on the triggered note (keeping its shape in semitones), then transposed.
std::optional<Sweep> notePitch(const Voice& voice, const Trigger& trigger) {
  std::optional<Sweep> pitch = voice.pitch;
  if (trigger.frequency)
    pitch = pitch ? pitch->scaled(*trigger.frequency / pitch->start) : Sweep::constant(*trigger.frequency);
  // A transpose of 12 doubles the pitch. With neither a voice pitch nor a triggered one there is
  // nothing to transpose, and the result stays unset.
  if (pitch) pitch = pitch->scaled(std::pow(2.0, voice.transpose / 12.0));
  return pitch;
}

double vibratoFactor(const Vibrato& vibrato, double t) {
  // Vibrato time counts from the end of the delay, so the sine starts at zero and the pitch
  // doesn't jump.
  if (t < vibrato.delay) return 1.0;
  const double semitones = vibrato.depth * std::sin(2.0 * std::numbers::pi * vibrato.rate * (t - vibrato.delay));
  return std::pow(2.0, semitones / 12.0);
}

}  // namespace

std::vector<double> renderNote(const Voice& voice, const Trigger& trigger) {
  // The span covers the held part and the release. It is also how long a sweep without its own
  // time takes to glide.
  const double span = trigger.gate + voice.envelope.release;
  std::vector<double> samples(static_cast<std::size_t>(std::ceil(span * kSampleRate)));
  const std::optional<Sweep> pitch = notePitch(voice, trigger);
  Oscillator oscillator(voice.wave, voice.duty, trigger.seed);
  Oscillator modulator(Waveform::Sine, 0.5, trigger.seed);
  std::optional<StateVariableFilter> filter;
  if (voice.filter) filter.emplace(voice.filter->type, voice.filter->resonance);

  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Unpitched noise changes value every sample: white.
    double frequency = pitch ? pitch->at(t, span) : kSampleRate;
    if (voice.vibrato) frequency *= vibratoFactor(*voice.vibrato, t);
    double phaseOffset = 0.0;
    if (voice.modulation) {
      const double index = voice.modulation->index.at(t, span);
      // The index is in radians but the oscillator wants cycles, hence the division. The modulator
      // follows the bent frequency, so the ratio holds during glides and vibrato.
      phaseOffset = index * modulator.next(frequency * voice.modulation->ratio) / (2.0 * std::numbers::pi);
    }
    double sample = oscillator.next(frequency, phaseOffset);
    if (filter) sample = filter->process(sample, voice.filter->cutoff.at(t, span));
    samples[i] = sample * envelopeLevel(voice.envelope, t, trigger.gate) * voice.gain * trigger.gain;
  }
  return samples;
}

}  // namespace synth
