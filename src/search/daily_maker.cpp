/*
 * Searches a date's candidate layouts one after another, each in a fresh game, and rates the line
 * found. `rated` orders the results; the loop keeps the best so far and stops at the first
 * moderate one. If none is moderate the best of them still comes back, so a caller must look at
 * its outcome.
 */
#include "daily_maker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "search.h"

namespace {

// A day's level is moderate: a hand aiming at its proof clears it often, not always.
constexpr double kLeastEase = 0.2, kMostEase = 0.8;

// Better: sturdy first, then moderate, then the wider margin.
bool rated(const DailyRating& a, const DailyRating& b) {
  if (a.sturdy != b.sturdy) return a.sturdy;
  if (a.moderate() != b.moderate()) return a.moderate();
  // Last comes the ease nearest to 0.5: of two sturdy ratings at 0.9 and 0.15, neither moderate,
  // 0.15 wins, being 0.35 away against 0.4.
  return std::abs(a.ease - 0.5) < std::abs(b.ease - 0.5);
}

}  // namespace

bool DailyRating::moderate() const { return sturdy && ease >= kLeastEase && ease <= kMostEase; }

std::string DailyRating::text() const {
  // The verdict goes by the unrounded ease: 0.196 prints as 20% and is still "hard".
  const char* verdict = !sturdy ? "not sturdy" : ease < kLeastEase ? "hard" : ease > kMostEase ? "easy" : "moderate";
  char out[200];
  std::snprintf(out, sizeof out,
                "ease %.0f%% (%s): a hand aiming at the proof clears %.0f%%; %.0f%% of slightly-off replays clear "
                "(%s); random lines clear %.0f%%",
                100 * ease, verdict, 100 * ease, 100 * margin, sturdy ? "sturdy" : "not sturdy", 100 * randomShare);
  return out;
}

MadeDaily makeDaily(const CivilDate& date, const DailySettings& settings, const DailyProgress& progress) {
  const double budget = static_cast<double>(settings.sample + settings.attempts);
  MadeDaily best;
  bool any = false;
  long spent = 0;
  for (int k = 0; k < settings.candidates; ++k) {
    const LevelDesign design = designFor(date, k);
    HeadlessGame game;
    game.addDaily(design, date.text(), dailyLook(date));
    SearchSettings search;
    search.workers = settings.workers;
    search.randomSample = settings.sample;
    search.attemptBudget = settings.sample + settings.attempts;
    search.progress = [&](long attempts) {
      // With the default settings the budget is 48 + 360 = 408, so 204 attempts report 0.5; the
      // sturdy test is not in the budget, hence the cap at 1.
      if (progress) progress(k, std::min(1.0, static_cast<double>(attempts) / budget));
    };
    const LevelResult r = searchLevel(game, LevelId::daily(), search, std::nullopt);
    spent += r.attempts;
    MadeDaily made{date, k, design, r.bestShots, r.best, {r.margin, r.randomShare(), r.sturdy, r.handEase}, 0};
    // A moderate rating beats whatever was kept before, since an earlier moderate one would have
    // ended the loop; the break below therefore leaves the newest candidate as the best.
    if (!any || rated(made.rating, best.rating)) best = std::move(made);
    any = true;
    if (best.rating.moderate()) break;
  }
  best.attempts = spent;
  return best;
}

Outcome playDailyInProcess(const LevelDesign& design, const CivilDate& date, const Attempt& attempt) {
  HeadlessGame game(attempt.seed);
  game.addDaily(design, date.text(), dailyLook(date));
  return playInPlace(game, attempt);
}
