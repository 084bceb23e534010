/*
 * Turns a voice into a flat list of timed notes. A sequence takes precedence over a scatter, and
 * with neither the voice sounds once at its start. The helpers append triggers with seed 0, and
 * expandTriggers fills in the seeds once the list is complete.
 */
#include "triggers.h"

#include <cmath>

#include "random.h"

namespace synth {

namespace {

void addSequence(const Voice& voice, const Sequence& sequence, double tempo, std::vector<Trigger>& triggers) {
  const double secondsPerBeat = 60.0 / tempo;
  for (int pass = 0; pass < sequence.repeat; ++pass) {
    const double passBeat = pass * sequence.lengthBeats;
    for (const Note& note : sequence.notes) {
      // At tempo 120 a beat lasts 0.5 s, so beat 1 of the second pass of a 4-beat sequence starts
      // 2.5 s after voice.start.
      triggers.push_back({voice.start + (passBeat + note.beat) * secondsPerBeat,
                          note.beats * secondsPerBeat * sequence.gate, 1.0, note.frequency, 0});
    }
  }
}

void addScatter(const Voice& voice, const Scatter& scatter, double gate, std::uint64_t voiceSeed,
                std::vector<Trigger>& triggers) {
  // A stream of its own, apart from the per-note noise seeds.
  Random random(mixSeed(voiceSeed, 0x5CA77E4));
  for (int i = 0; i < scatter.count; ++i) {
    // One hit somewhere in each equal slice of the spread: random, yet without clumps or long gaps.
    const double place = (i + random.unit()) / scatter.count;
    // Drawn even when the voice has no pitch, so setting one leaves the timing and gain of the
    // hits unchanged.
    const double semitones = random.bipolar() * scatter.pitchJitter;
    // The fade follows place, not the index: with fade 0.5, a hit at place 0.8 is scaled by 0.6.
    const double gain = (1.0 - random.unit() * scatter.gainJitter) * (1.0 - place * scatter.fade);
    const double time = voice.start + place * scatter.spread;
    std::optional<double> frequency;
    if (voice.pitch) frequency = voice.pitch->start * std::pow(2.0, semitones / 12.0);
    triggers.push_back({time, gate, gain, frequency, 0});
  }
}

}  // namespace

std::vector<Trigger> expandTriggers(const Voice& voice, double tempo, std::uint64_t voiceSeed) {
  std::vector<Trigger> triggers;
  const double oneShotGate = voice.duration.value_or(voice.envelope.attack + voice.envelope.decay);
  if (voice.sequence) {
    addSequence(voice, *voice.sequence, tempo, triggers);
  } else if (voice.scatter) {
    addScatter(voice, *voice.scatter, oneShotGate, voiceSeed, triggers);
  } else {
    triggers.push_back({voice.start, oneShotGate, 1.0, std::nullopt, 0});
  }
  // Seeds depend on list position, so inserting a note reseeds those after it.
  for (std::size_t i = 0; i < triggers.size(); ++i) triggers[i].seed = mixSeed(voiceSeed, i);
  return triggers;
}

double sequenceSeconds(const Voice& voice, double tempo) {
  if (!voice.sequence) return 0.0;
  return voice.sequence->lengthBeats * voice.sequence->repeat * 60.0 / tempo;
}

}  // namespace synth
