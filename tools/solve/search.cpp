/*
 * Looks for the best way to clear a level by playing many shot sequences in forked copies of the
 * game. searchLevel first plays a fixed random sample, then a known solution if there is one, and
 * then batches of variations on the best sequences so far until the time is spent. Each outcome
 * passes through one callback, which keeps the counts, the pool to vary and the list of distinct
 * clearing lines. At the end keepSturdiest replays those lines with other seeds and small errors,
 * and its pick replaces the best outcome of the search.
 */
#include "search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <iterator>
#include <random>
#include <string>
#include <tuple>

#include "screens/level_manager.h"
#include "screens/level_trees.h"

namespace {

using Clock = std::chrono::steady_clock;

// The pull is at most the drag radius of every bird; aims span a flat shot to a lob.
constexpr float kMaxPull = 1.2f;
// Together with the limits below, this bounds both the random shots and the nudged ones.
constexpr float kMinPull = 0.45f;
constexpr float kLowestAim = -25, kHighestAim = 80;  // degrees above the horizon
constexpr float kEarliestTap = 0.25f, kLatestTap = 2.2f;
// kElite is the size of the pool that new sequences are varied from; kCandidates caps the lines
// that get the proof, which at 11 replays each makes at most 176.
constexpr std::size_t kElite = 8;
constexpr std::size_t kCandidates = 16;

// Every bird but BirdRed is given a tap time.
bool taps(const std::string& bird) { return bird != "BirdRed"; }

// Serves as a key for comparing lines: two are the same when their stored text is the same.
std::string lineText(const std::vector<Shot>& shots) {
  std::string out;
  for (const Shot& s : shots) out += shotText(s) + " ";
  return out;
}

// As stored, so that what is played is what the file replays.
Shot stored(Shot shot) { return *parseShot(shotText(shot)); }

// The pull points away from the flight, hence the minus signs: an aim of 30 degrees with a pull of
// 1 gives about (-0.87, -0.5).
Shot fromAim(float degrees, float pull, std::optional<float> tap) {
  const float a = degrees * std::numbers::pi_v<float> / 180;
  return stored({-pull * std::cos(a), -pull * std::sin(a), tap});
}

struct Aim {
  float degrees, pull;
};

// The reverse of fromAim, up to the rounding of the stored text: (-0.87, -0.5) gives back about 30
// degrees and 1.
Aim aimOf(const Shot& s) {
  return {std::atan2(-s.dy, -s.dx) * 180 / std::numbers::pi_v<float>, std::hypot(s.dx, s.dy)};
}

// Makes sequences in which shot i belongs to bird i. All draws come from one generator, so the
// order of the calls, and of the draws inside them, decides what a seed yields.
class ShotMaker {
 public:
  ShotMaker(std::vector<std::string> birds, std::uint32_t seed) : birds_(std::move(birds)), rng_(seed) {}

  std::vector<Shot> randomSequence() {
    std::vector<Shot> out;
    for (std::size_t i = 0; i < birds_.size(); ++i) out.push_back(randomShot(i));
    return out;
  }

  // Each shot has a 10% chance of being replaced, 45% of being nudged and 45% of staying. The base
  // must not be longer than the list of birds, since its indices are used to look them up.
  std::vector<Shot> vary(const std::vector<Shot>& base) {
    std::vector<Shot> out = base;
    std::uniform_real_distribution<float> coin(0, 1);
    const float spread = coin(rng_) < 0.5f ? 0.3f : 1.0f;  // fine steps and bolder ones
    bool changed = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const float roll = coin(rng_);
      if (roll < 0.1f) {
        out[i] = randomShot(i);
        changed = true;
      } else if (roll < 0.55f) {
        out[i] = nudge(out[i], i, spread);
        changed = true;
      }
    }
    // With three birds, about 9% of the rolls (0.45 cubed) would leave the sequence as it was; one
    // forced nudge saves playing it again unchanged.
    if (!changed && !out.empty()) {
      const std::size_t i = std::uniform_int_distribution<std::size_t>(0, out.size() - 1)(rng_);
      out[i] = nudge(out[i], i, spread);
    }
    return out;
  }

 private:
  Shot randomShot(std::size_t bird) {
    std::uniform_real_distribution<float> aim(kLowestAim, kHighestAim), pull(kMinPull, kMaxPull),
        tap(kEarliestTap, kLatestTap);
    const float degrees = aim(rng_), length = pull(rng_);
    std::optional<float> when;
    if (taps(birds_[bird])) when = tap(rng_);
    return fromAim(degrees, length, when);
  }

  // At a spread of 1 the standard deviations are 3 degrees, 0.06 of pull and 0.15 s; at 0.3 they
  // are 0.9 degrees, 0.018 and 0.045 s.
  Shot nudge(const Shot& s, std::size_t bird, float spread) {
    std::normal_distribution<float> angle(0, 3.0f * spread), pull(0, 0.06f * spread), tap(0, 0.15f * spread);
    Aim a = aimOf(s);
    a.degrees = std::clamp(a.degrees + angle(rng_), kLowestAim, kHighestAim);
    a.pull = std::clamp(a.pull + pull(rng_), kMinPull, kMaxPull);
    std::optional<float> when = s.tapAfter;
    // A shot copied from a bird without a tap has no time yet, so the nudge starts from 1 second.
    if (taps(birds_[bird])) when = std::clamp(when.value_or(1.0f) + tap(rng_), kEarliestTap, kLatestTap);
    return fromAim(a.degrees, a.pull, when);
  }

  std::vector<std::string> birds_;
  std::mt19937 rng_;
};

// The score is kept as text on the level's entry. An entry without a manager gives 0, while text
// that doesn't start with a number makes stoul throw.
std::uint32_t referenceScore(LevelId level) {
  eng::GameObject& entry = NewLevelSelectParent::Instance->entries(level.map).child(static_cast<std::size_t>(level.level));
  auto* manager = entry.getComponent<LevelManager>();
  return manager ? static_cast<std::uint32_t>(std::stoul(manager->Score_Count)) : 0;
}

// Only the shots a clear used are kept, so a stored solution holds no spare ones.
std::vector<Shot> used(std::vector<Shot> shots, const Outcome& o) {
  // A line that did not clear keeps all its shots, as does one that needed every bird.
  if (o.cleared && o.birdsUsed > 0 && static_cast<std::size_t>(o.birdsUsed) < shots.size())
    shots.resize(static_cast<std::size_t>(o.birdsUsed));
  return shots;
}

// A line is kept as a proof only if a person could repeat it: its exact replay
// agrees under other seeds, and most replays slightly off still clear.
constexpr std::uint32_t kOtherSeeds[] = {2, 3, 4};
constexpr int kOffReplays = 8;
// Sturdy therefore means at least 5 of 8, a margin of 0.625 or more.
constexpr int kMostOff = 5;
// About what a careful hand is off by: half a percent of the pull, a third of a degree.
constexpr float kPullError = 0.005f, kAngleError = 1.0f / 3;

// Only the direction of each error is random, its size is fixed: 40 degrees becomes 40.33 or
// 39.67, and a pull of 1 becomes 1.005 or 0.995. Tap times stay exact.
std::vector<Shot> offBy(const std::vector<Shot>& shots, std::mt19937& rng) {
  std::bernoulli_distribution up;
  std::vector<Shot> out;
  for (const Shot& s : shots) {
    const Aim a = aimOf(s);
    const float angle = a.degrees + (up(rng) ? kAngleError : -kAngleError);
    const float pull = a.pull * (1 + (up(rng) ? kPullError : -kPullError));
    out.push_back(fromAim(angle, pull, s.tapAfter));
  }
  return out;
}

// Of the clearing lines found, the one a person can best repeat: sturdy first, then
// the stars it earns, then its margin, then the better outcome.
template <class Found>
void keepSturdiest(HeadlessGame& game, LevelResult& r, const std::vector<Found>& clears, int workers) {
  // Points into the caller's list of clears, which must not change while the replays run.
  struct Judged {
    const Found* found;
    std::vector<Shot> shots;
    bool agrees = true;
    int offClears = 0;
    bool sturdy() const { return agrees && offClears >= kMostOff; }
  };
  std::vector<Judged> judged;
  for (const Found& f : clears) judged.push_back({&f, used(f.shots, f.outcome)});
  // Seeded by the level alone, so the same lines meet the same errors on every run.
  std::mt19937 rng(static_cast<std::uint32_t>(r.level.map * 16 + r.level.level));
  std::vector<Attempt> replays;
  std::vector<std::size_t> owner;
  for (std::size_t j = 0; j < judged.size(); ++j) {
    for (std::uint32_t seed : kOtherSeeds) replays.push_back({r.level, judged[j].shots, seed});
    for (int k = 0; k < kOffReplays; ++k) replays.push_back({r.level, offBy(judged[j].shots, rng)});
    owner.resize(replays.size(), j);
  }
  const std::size_t perLine = std::size(kOtherSeeds) + kOffReplays;
  // Outcomes may arrive in any order, so a replay's kind is read from its index: 13 % 11 = 2 is a
  // replay under another seed, 14 % 11 = 3 one that is slightly off. The seeds must therefore be
  // pushed first for each line.
  playForked(game, replays, workers, [&](std::size_t i, const Outcome& o) {
    Judged& j = judged[owner[i]];
    if (i % perLine < std::size(kOtherSeeds))
      j.agrees = j.agrees && o.cleared && o.score == j.found->outcome.score;
    else
      j.offClears += o.cleared ? 1 : 0;
  });
  const Judged* pick = nullptr;
  // Compared from left to right: a sturdy line with one star beats an unsturdy one with three, and
  // the margin decides only between equal stars.
  auto rank = [](const Judged& j) { return std::tuple{j.sturdy(), j.found->outcome.stars, j.offClears}; };
  for (const Judged& j : judged)
    if (!pick || rank(j) > rank(*pick)) pick = &j;  // ties keep the earlier, better outcome
  // Without a clear, the best failed try that the search was holding is dropped too.
  if (!pick) {
    r.best = Outcome{};
    r.bestShots.clear();
    return;
  }
  // The pick may score less than the best clear found, since being repeatable comes first.
  r.best = pick->found->outcome;
  r.bestShots = pick->shots;
  r.margin = static_cast<double>(pick->offClears) / kOffReplays;
  r.sturdy = pick->sturdy();
}

}  // namespace

// A strict order, as the sorts need: a clear beats any failure whatever the scores, then more
// points win, then fewer birds.
bool better(const Outcome& a, const Outcome& b) {
  if (a.cleared != b.cleared) return a.cleared;
  if (a.score != b.score) return a.score > b.score;
  return a.birdsUsed < b.birdsUsed;
}

// The budget covers the random sample as well, but the sample is played in full even if it takes
// longer. The proof comes on top and shows in the seconds, though its replays are not counted as
// attempts.
LevelResult searchLevel(HeadlessGame& game, LevelId level, const SearchSettings& settings,
                        const std::optional<Solution>& known) {
  const Clock::time_point start = Clock::now();
  const std::vector<std::string> birds = game.birds(level);
  LevelResult r;
  r.level = level;
  r.birds = static_cast<int>(birds.size());
  r.reference = referenceScore(level);
  ShotMaker maker(birds, settings.seed * 7919u + static_cast<std::uint32_t>(level.map * 16 + level.level));

  struct Found {
    std::vector<Shot> shots;
    Outcome outcome;
  };
  // Best first and at most kElite long. Failures are let in, so the search has something to
  // improve before the first clear, and sequences stay whole, with the shots a clear did not need.
  std::vector<Found> elite;
  // The best distinct clearing lines, the candidates for the proof.
  std::vector<Found> clears;
  auto keepClear = [&](const std::vector<Shot>& shots, const Outcome& o) {
    // Trimmed before comparing, so lines that differ only in shots never fired count as one.
    const std::vector<Shot> line = used(shots, o);
    auto same = [&](const Found& f) { return lineText(f.shots) == lineText(line); };
    if (std::any_of(clears.begin(), clears.end(), same)) return;
    clears.push_back({line, o});
    std::stable_sort(clears.begin(), clears.end(), [](const Found& a, const Found& b) { return better(a.outcome, b.outcome); });
    if (clears.size() > kCandidates) clears.resize(kCandidates);
  };
  auto consider = [&](const std::vector<Shot>& shots, const Outcome& o) {
    ++r.attempts;
    if (o.cleared) keepClear(shots, o);
    if (o.cleared) {
      // The fewest over all clears, which may be lower than what the line finally picked uses.
      r.fewestBirds = r.cleared ? std::min(r.fewestBirds, o.birdsUsed) : o.birdsUsed;
      r.cleared = true;
    }
    if (r.bestShots.empty() || better(o, r.best)) {
      r.best = o;
      r.bestShots = used(shots, o);
    }
    elite.push_back({shots, o});
    std::stable_sort(elite.begin(), elite.end(), [](const Found& a, const Found& b) { return better(a.outcome, b.outcome); });
    if (elite.size() > kElite) elite.resize(kElite);
  };
  auto playAll = [&](const std::vector<std::vector<Shot>>& batch, bool sample) {
    std::vector<Attempt> attempts;
    for (const auto& shots : batch) attempts.push_back({level, shots});
    playForked(game, attempts, settings.workers, [&](std::size_t i, const Outcome& o) {
      // Only the uniform sample feeds these counts; the varied sequences lean towards success and
      // would inflate the share.
      if (sample && o.cleared) ++r.randomClears;
      if (sample && o.stars == 3) ++r.randomThreeStars;
      consider(batch[i], o);
    });
  };

  std::vector<std::vector<Shot>> sample;
  // All drawn before any is played, so the sample doesn't depend on the order in which the
  // attempts finish.
  for (int i = 0; i < settings.randomSample; ++i) sample.push_back(maker.randomSequence());
  r.randomSample = settings.randomSample;
  playAll(sample, true);
  if (known && !known->shots.empty()) playAll({known->shots}, false);

  const auto budget = std::chrono::duration<double>(settings.budgetSeconds);
  std::uniform_int_distribution<std::size_t> pick(0, kElite - 1);
  std::mt19937 picker(settings.seed);
  // The clock is read between batches, so the last one may run past the budget. With no sample and
  // no known solution the pool is empty and the loop is skipped.
  while (Clock::now() - start < budget && !elite.empty()) {
    std::vector<std::vector<Shot>> batch;
    for (int i = 0; i < settings.workers; ++i) {
      // Mostly the very best; now and then another of the few best, so the search does not narrow too soon.
      const std::size_t k = i % 2 == 0 ? 0 : pick(picker) % elite.size();
      std::vector<Shot> base = elite[k].shots;
      // A stored solution may hold fewer shots than there are birds. Its last shot is repeated to
      // fill up: two shots for four birds become a, b, b, b.
      base.resize(birds.size(), base.empty() ? Shot{} : base.back());
      batch.push_back(maker.vary(base));
    }
    playAll(batch, false);
  }
  keepSturdiest(game, r, clears, settings.workers);
  r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return r;
}
