#pragma once
// Makes a date's daily level: lays out the date's candidates in turn and keeps
// the first the search proves with a sturdy line of the ease the day aims at.
// Every step is counted in attempts, not time, so a date makes the same level,
// with the same proof, on every run and machine.
#include <functional>
#include <string>
#include <vector>

#include "daily/civil_date.h"
#include "daily/daily_design.h"
#include "trial.h"

struct DailySettings {
  int workers = 1;
  int candidates = 5;   // layouts tried before the best of them is taken
  int sample = 48;      // random lines of a candidate's difficulty sample
  long attempts = 360;  // per candidate, the sample and the sturdy test aside
};

// How easy the proof and the level are.
struct DailyRating {
  double margin = 0;       // share of slightly-off replays of the proof that clear
  double randomShare = 0;  // share of random lines that clear
  bool sturdy = false;     // the sturdy test: other seeds agree, most slightly-off replays clear
  double ease = 0;         // share of a player's hand's attempts at the proof that clear
  // Between too easy and too hard, as the day aims.
  bool moderate() const;
  std::string text() const;
};

struct MadeDaily {
  CivilDate date;
  int candidate = 0;  // the layout of the date kept
  LevelDesign design;
  std::vector<Shot> proof;
  Outcome outcome;  // of the proof
  DailyRating rating;
  long attempts = 0;  // over every candidate tried
};

// Told which candidate is being searched (from 0) and the share of its search done.
using DailyProgress = std::function<void(int candidate, double share)>;
MadeDaily makeDaily(const CivilDate& date, const DailySettings& settings, const DailyProgress& progress = {});

// One attempt at a date's layout in this process, in a game of its own made for it.
Outcome playDailyInProcess(const LevelDesign& design, const CivilDate& date, const Attempt& attempt);
