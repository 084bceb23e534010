/*
 * Turns each line of shots into twelve attempts, one exact, eight nudged and three under other
 * seeds, and hands them all to playForked as one list. A second list, index for index, remembers
 * which line and kind an attempt belongs to, since outcomes come back by index alone.
 */
#include "sturdiness.h"

#include <cmath>
#include <numbers>
#include <string>

#include "daily/split_random.h"

namespace {

// An Attempt's seed is 1 unless given, so none of these repeats the exact play.
constexpr std::uint32_t kOtherSeeds[] = {2, 3, 4};
constexpr int kOffReplays = 8;
// Four clears of the eight, an even split, are not enough.
constexpr int kMostOff = 5;
// About what a careful hand is off by: half a percent of the pull, a third of a degree.
constexpr float kPullError = 0.005f, kAngleRadians = std::numbers::pi_v<float> / 540;

// FNV-1a over the line as stored, so the same line always draws the same replays: wherever
// a level is played in the order, and beside whatever other lines.
std::uint64_t lineSeed(const std::vector<Shot>& shots) {
  std::string text;
  for (const Shot& s : shots) text += shotText(s) + " ";
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

Shot offBy(const Shot& s, SplitRandom& rng) {
  const float angle = std::atan2(s.dy, s.dx) + (rng.below(2) ? kAngleRadians : -kAngleRadians);
  const float pull = std::hypot(s.dx, s.dy) * (1 + (rng.below(2) ? kPullError : -kPullError));
  return *parseShot(shotText({pull * std::cos(angle), pull * std::sin(angle), s.tapAfter}));
}

}  // namespace

bool Sturdiness::sturdy() const { return exact.cleared && seedsAgree && offClears >= kMostOff; }

std::vector<Sturdiness> judgeSturdiness(HeadlessGame& game, LevelId level, const std::vector<std::vector<Shot>>& lines,
                                        int workers) {
  enum class Kind { exact, off, seed };
  struct Played {
    std::size_t line;
    Kind kind;
  };
  std::vector<Attempt> attempts;
  std::vector<Played> what;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    attempts.push_back({level, lines[i]});
    what.push_back({i, Kind::exact});
    // One generator runs on through all eight replays; seeding it inside the loop would make them
    // identical.
    SplitRandom rng(lineSeed(lines[i]));
    for (int k = 0; k < kOffReplays; ++k) {
      std::vector<Shot> off;
      for (const Shot& s : lines[i]) off.push_back(offBy(s, rng));
      attempts.push_back({level, off});
      what.push_back({i, Kind::off});
    }
    for (std::uint32_t seed : kOtherSeeds) {
      attempts.push_back({level, lines[i], seed});
      what.push_back({i, Kind::seed});
    }
  }
  std::vector<Sturdiness> out(lines.size());
  std::vector<Outcome> seeded(attempts.size());
  playForked(game, attempts, workers, [&](std::size_t i, const Outcome& o) {
    Sturdiness& s = out[what[i].line];
    if (what[i].kind == Kind::exact) s.exact = o;
    if (what[i].kind == Kind::off) {
      ++s.offTries;
      s.offClears += o.cleared ? 1 : 0;
    }
    if (what[i].kind == Kind::seed) seeded[i] = o;
  });
  // Compared only once every outcome is in, so arrival order does not matter. A seed replay that
  // hung comes back as an uncleared Outcome and so disagrees with a clear.
  for (std::size_t i = 0; i < attempts.size(); ++i) {
    if (what[i].kind != Kind::seed) continue;
    const Outcome& exact = out[what[i].line].exact;
    if (seeded[i].cleared != exact.cleared || seeded[i].score != exact.score) out[what[i].line].seedsAgree = false;
  }
  return out;
}
