#pragma once
// A parsed sound recipe: layered voices, each a one-shot, a scatter of hits or a note sequence.
#include <cstdint>
#include <optional>
#include <vector>

#include "sweep.h"

namespace synth {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };
enum class FilterType { LowPass, HighPass, BandPass };

// Seconds for attack, decay and release; sustain is a level in [0, 1].
struct Envelope {
  double attack = 0.002;
  double decay = 0.2;
  double sustain = 0.0;
  double release = 0.05;
};

struct Filter {
  FilterType type = FilterType::LowPass;
  Sweep cutoff;              // Hz
  double resonance = 0.707;  // Q: higher rings more around the cutoff
};

struct Vibrato {
  double rate = 5.0;   // Hz
  double depth = 0.3;  // semitones either side
  double delay = 0.0;  // seconds before it starts
};

// Phase modulation by a sine at ratio times the note's pitch: bells, clangs, zings.
struct Modulation {
  double ratio = 1.0;
  Sweep index;  // modulation depth in radians
};

struct Note {
  double beat = 0.0;                // onset from the sequence start
  double beats = 1.0;               // written length
  std::optional<double> frequency;  // unset: the voice's own pitch (drum hits)
};

struct Sequence {
  std::vector<Note> notes;   // chords are notes sharing a beat
  double lengthBeats = 0.0;  // one pass, rests included
  int repeat = 1;
  double gate = 0.9;  // fraction of each note that is held before release
};

// Many copies of the voice at random times within spread seconds: splinters, rubble, shards.
struct Scatter {
  int count = 1;
  double spread = 0.0;
  double pitchJitter = 0.0;  // semitones either side
  double gainJitter = 0.0;   // fraction of gain a hit may lose
  double fade = 0.0;         // fraction of gain lost by the end of the spread, as debris settles
};

struct Voice {
  Waveform wave = Waveform::Sine;
  double duty = 0.5;           // square only: fraction of the cycle spent high
  std::optional<Sweep> pitch;  // Hz; unset only for white noise or sequences of named notes
  double transpose = 0.0;      // semitones, fractions allowed: a slightly detuned double thickens a part
  std::optional<Vibrato> vibrato;
  std::optional<Modulation> modulation;
  Envelope envelope;
  std::optional<Filter> filter;
  double start = 0.0;  // seconds
  double gain = 1.0;
  std::optional<double> duration;  // one-shot hold time; unset: attack + decay
  std::optional<Sequence> sequence;
  std::optional<Scatter> scatter;
};

struct Recipe {
  std::vector<Voice> voices;
  double tempo = 120.0;  // beats per minute for sequences
  std::uint64_t seed = 1;
  double level = 0.8;            // peak after normalising, in (0, 1]
  std::optional<double> length;  // seconds; unset: until the last voice ends
  bool loop = false;             // tails wrap to the start so the sound repeats seamlessly
};

}  // namespace synth
