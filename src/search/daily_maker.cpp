#include "daily_maker.h"

#include <algorithm>
#include <cstdio>

#include "search.h"

namespace {

// Random lines clear more of a level than this: too easy for a day's puzzle.
constexpr double kMostRandomShare = 0.3;

// Better: sturdy first, then moderate, then the wider margin.
bool rated(const DailyRating& a, const DailyRating& b) {
  if (a.sturdy != b.sturdy) return a.sturdy;
  if (a.moderate() != b.moderate()) return a.moderate();
  return a.margin > b.margin;
}

}  // namespace

bool DailyRating::moderate() const { return sturdy && randomShare <= kMostRandomShare; }

std::string DailyRating::text() const {
  char out[160];
  std::snprintf(out, sizeof out, "%s; %.0f%% of slightly-off replays clear; random lines clear %.0f%%%s",
                sturdy ? "sturdy" : "NOT sturdy", 100 * margin, 100 * randomShare,
                moderate() ? "" : (sturdy ? " (too easy)" : ""));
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
      if (progress) progress(k, std::min(1.0, static_cast<double>(attempts) / budget));
    };
    const LevelResult r = searchLevel(game, LevelId::daily(), search, std::nullopt);
    spent += r.attempts;
    MadeDaily made{date, k, design, r.bestShots, r.best, {r.margin, r.randomShare(), r.sturdy}, 0};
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
