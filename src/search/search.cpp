#include "search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>

#include "daily/split_random.h"
#include "sturdiness.h"

namespace {

using Clock = std::chrono::steady_clock;

// The pull is at most the drag radius of every bird; aims span a flat shot to a lob.
constexpr float kMaxPull = 1.2f;
constexpr float kMinPull = 0.45f;
constexpr float kLowestAim = -25, kHighestAim = 80;  // degrees above the horizon
constexpr float kEarliestTap = 0.25f, kLatestTap = 2.2f;
constexpr std::size_t kElite = 8;
constexpr std::size_t kCandidates = 16;

bool taps(const std::string& bird) { return bird != "BirdRed"; }

std::string lineText(const std::vector<Shot>& shots) {
  std::string out;
  for (const Shot& s : shots) out += shotText(s) + " ";
  return out;
}

// As stored, so that what is played is what the file replays.
Shot stored(Shot shot) { return *parseShot(shotText(shot)); }

Shot fromAim(float degrees, float pull, std::optional<float> tap) {
  const float a = degrees * std::numbers::pi_v<float> / 180;
  return stored({-pull * std::cos(a), -pull * std::sin(a), tap});
}

struct Aim {
  float degrees, pull;
};

Aim aimOf(const Shot& s) {
  return {std::atan2(-s.dy, -s.dx) * 180 / std::numbers::pi_v<float>, std::hypot(s.dx, s.dy)};
}

// Every draw from the integer source, so a search on an attempt budget comes out the
// same on every machine and standard library, as the daily level's proof must.
float uniform(SplitRandom& rng, float lo, float hi) { return lo + (hi - lo) * rng.unit(); }

// Near enough a normal spread for a nudge: the sum of four uniforms, scaled to unit variance.
float spreadOf(SplitRandom& rng, float sigma) {
  const float sum = rng.unit() + rng.unit() + rng.unit() + rng.unit();
  return (sum - 2) * 1.7320508f * sigma;
}

class ShotMaker {
 public:
  ShotMaker(std::vector<std::string> birds, std::uint32_t seed) : birds_(std::move(birds)), rng_(seed) {}

  std::vector<Shot> randomSequence() {
    std::vector<Shot> out;
    for (std::size_t i = 0; i < birds_.size(); ++i) out.push_back(randomShot(i));
    return out;
  }

  std::vector<Shot> vary(const std::vector<Shot>& base) {
    std::vector<Shot> out = base;
    const float spread = rng_.unit() < 0.5f ? 0.3f : 1.0f;  // fine steps and bolder ones
    bool changed = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const float roll = rng_.unit();
      if (roll < 0.1f) {
        out[i] = randomShot(i);
        changed = true;
      } else if (roll < 0.55f) {
        out[i] = nudge(out[i], i, spread);
        changed = true;
      }
    }
    if (!changed && !out.empty()) {
      const std::size_t i = rng_.below(static_cast<std::uint32_t>(out.size()));
      out[i] = nudge(out[i], i, spread);
    }
    return out;
  }

 private:
  Shot randomShot(std::size_t bird) {
    const float degrees = uniform(rng_, kLowestAim, kHighestAim);
    const float length = uniform(rng_, kMinPull, kMaxPull);
    std::optional<float> when;
    if (taps(birds_[bird])) when = uniform(rng_, kEarliestTap, kLatestTap);
    return fromAim(degrees, length, when);
  }

  Shot nudge(const Shot& s, std::size_t bird, float spread) {
    Aim a = aimOf(s);
    a.degrees = std::clamp(a.degrees + spreadOf(rng_, 3.0f * spread), kLowestAim, kHighestAim);
    a.pull = std::clamp(a.pull + spreadOf(rng_, 0.06f * spread), kMinPull, kMaxPull);
    std::optional<float> when = s.tapAfter;
    if (taps(birds_[bird]))
      when = std::clamp(when.value_or(1.0f) + spreadOf(rng_, 0.15f * spread), kEarliestTap, kLatestTap);
    return fromAim(a.degrees, a.pull, when);
  }

  std::vector<std::string> birds_;
  SplitRandom rng_;
};

// Only the shots a clear used are kept, so a stored solution holds no spare ones.
std::vector<Shot> used(std::vector<Shot> shots, const Outcome& o) {
  if (o.cleared && o.birdsUsed > 0 && static_cast<std::size_t>(o.birdsUsed) < shots.size())
    shots.resize(static_cast<std::size_t>(o.birdsUsed));
  return shots;
}

// While searching, each line is tried this many times by a hand beside its exact play.
constexpr int kSearchOff = 3;

// A line of shots as the search knows it: its exact outcome and how often it
// cleared slightly off.
struct Line {
  std::vector<Shot> shots;
  Outcome exact;
  int offTries = 0, offClears = 0;
  double offShare() const { return offTries ? static_cast<double>(offClears) / offTries : 0; }
};

// A line a hand repeats beats one that clears on a hair's breadth; then stars, then the outcome.
bool steadier(const Line& a, const Line& b) {
  if (a.exact.cleared != b.exact.cleared) return a.exact.cleared;
  if (a.offShare() != b.offShare()) return a.offShare() > b.offShare();
  if (a.exact.stars != b.exact.stars) return a.exact.stars > b.exact.stars;
  return better(a.exact, b.exact);
}

// A line's shots as an imperfect hand plays them.
using OffPlay = std::function<std::vector<Shot>(const std::vector<Shot>&)>;

// Plays each line exactly and `off` times off by `offPlay`, all at once.
void judge(HeadlessGame& game, LevelId level, std::vector<Line>& lines, int off, const OffPlay& offPlay, int workers,
           const std::function<void(const Line&, const Outcome&)>& exactPlayed = {}) {
  std::vector<Attempt> attempts;
  for (const Line& l : lines) {
    attempts.push_back({level, l.shots});
    for (int k = 0; k < off; ++k) attempts.push_back({level, offPlay(l.shots)});
  }
  const std::size_t per = 1 + static_cast<std::size_t>(off);
  playForked(game, attempts, workers, [&](std::size_t i, const Outcome& o) {
    Line& l = lines[i / per];
    if (i % per == 0) {
      l.exact = o;
      if (exactPlayed) exactPlayed(l, o);
    } else {
      ++l.offTries;
      l.offClears += o.cleared ? 1 : 0;
    }
  });
}

// The last word on the best lines found: the sturdy test. Of the sturdy ones, the
// one a person's hand clears most often is kept, as it is the line a hint shows.
void keepSturdiest(HeadlessGame& game, LevelResult& r, std::vector<Line> lines, const HandTrial& person) {
  std::vector<std::vector<Shot>> shots;
  for (const Line& l : lines) shots.push_back(l.shots);
  const std::vector<Sturdiness> verdicts = judgeSturdiness(game, r.level, shots, person.workers);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i].exact = verdicts[i].exact;
    lines[i].offTries = verdicts[i].offTries;
    lines[i].offClears = verdicts[i].offClears;
  }
  const Line* pick = nullptr;
  bool pickSturdy = false;
  double pickEase = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool sturdy = verdicts[i].sturdy();
    if (!lines[i].exact.cleared || (pickSturdy && !sturdy)) continue;
    const double ease = handEase(game, r.level, used(lines[i].shots, lines[i].exact), person);
    const bool tieWon = pick && (sturdy == pickSturdy) && ease == pickEase && steadier(lines[i], *pick);
    if (!pick || (sturdy && !pickSturdy) || (sturdy == pickSturdy && ease > pickEase) || tieWon) {
      pick = &lines[i];
      pickSturdy = sturdy;
      pickEase = ease;
    }
  }
  r.handEase = pickEase;
  r.best = pick ? pick->exact : Outcome{};
  r.bestShots = pick ? used(pick->shots, pick->exact) : std::vector<Shot>{};
  r.margin = pick ? pick->offShare() : 0;
  r.sturdy = pickSturdy;
}

}  // namespace

bool better(const Outcome& a, const Outcome& b) {
  if (a.cleared != b.cleared) return a.cleared;
  if (a.score != b.score) return a.score > b.score;
  return a.birdsUsed < b.birdsUsed;
}

LevelResult searchLevel(HeadlessGame& game, LevelId level, const SearchSettings& settings,
                        const std::optional<Solution>& known) {
  const Clock::time_point start = Clock::now();
  const std::vector<std::string> birds = game.birds(level);
  LevelResult r;
  r.level = level;
  r.birds = static_cast<int>(birds.size());
  r.reference = game.reference(level);
  ShotMaker maker(birds, settings.seed * 7919u + static_cast<std::uint32_t>(level.map * 16 + level.level));
  std::mt19937 hand(settings.seed);
  // While searching, a line is judged by how often a person's hand clears it.
  const OffPlay byHand = [&](const std::vector<Shot>& s) {
    return handShots(s, birds.size(), settings.hand.error, hand);
  };

  // The steadiest lines found, to vary; and the best distinct ones, the candidates for the proof.
  std::vector<Line> elite, candidates;
  auto keep = [](std::vector<Line>& into, const Line& l, std::size_t most) {
    const std::string text = lineText(l.shots);
    auto same = std::find_if(into.begin(), into.end(), [&](const Line& o) { return lineText(o.shots) == text; });
    if (same != into.end()) {
      if (!steadier(l, *same)) return;
      into.erase(same);
    }
    into.insert(std::upper_bound(into.begin(), into.end(), l, steadier), l);
    if (into.size() > most) into.resize(most);
  };
  auto countExact = [&](const Line&, const Outcome& o) {
    ++r.attempts;
    if (o.cleared) r.fewestBirds = r.cleared ? std::min(r.fewestBirds, o.birdsUsed) : o.birdsUsed;
    r.cleared = r.cleared || o.cleared;
  };
  auto judgeAll = [&](std::vector<Line> lines) {
    judge(game, level, lines, kSearchOff, byHand, settings.workers, countExact);
    r.attempts += static_cast<long>(lines.size()) * kSearchOff;
    if (settings.progress) settings.progress(r.attempts);
    for (Line& l : lines) {
      l.shots = used(l.shots, l.exact);
      keep(elite, l, kElite);
      if (l.exact.cleared) keep(candidates, l, kCandidates);
    }
  };

  // The difficulty sample, played exactly; its clears are then tried slightly off.
  std::vector<Line> sample;
  for (int i = 0; i < settings.randomSample; ++i) sample.push_back({maker.randomSequence(), {}});
  r.randomSample = settings.randomSample;
  judge(game, level, sample, 0, byHand, settings.workers, [&](const Line& l, const Outcome& o) {
    countExact(l, o);
    r.randomClears += o.cleared ? 1 : 0;
    r.randomThreeStars += o.stars == 3 ? 1 : 0;
  });
  std::vector<Line> sampleClears;
  for (const Line& l : sample) (l.exact.cleared ? sampleClears : elite).push_back(l);
  std::stable_sort(elite.begin(), elite.end(), steadier);
  if (elite.size() > kElite) elite.resize(kElite);
  if (known && !known->shots.empty()) sampleClears.push_back({known->shots, {}});
  judgeAll(sampleClears);

  const auto budget = std::chrono::duration<double>(settings.budgetSeconds);
  SplitRandom picker(settings.seed * 31u + 7u);
  const int perBatch = std::max(1, settings.workers / (1 + kSearchOff)) * 2;
  auto spent = [&] {
    return settings.attemptBudget > 0 ? r.attempts >= settings.attemptBudget : Clock::now() - start >= budget;
  };
  while (!spent() && !elite.empty()) {
    std::vector<Line> batch;
    for (int i = 0; i < perBatch; ++i) {
      // Mostly the steadiest; now and then another of the few best, so the search does not narrow too soon.
      const std::size_t k = i % 2 == 0 ? 0 : picker.below(kElite) % elite.size();
      std::vector<Shot> base = elite[k].shots;
      base.resize(birds.size(), base.empty() ? Shot{} : base.back());
      batch.push_back({maker.vary(base), {}});
    }
    judgeAll(batch);
  }
  HandTrial person = settings.hand;
  person.workers = settings.workers;
  // The stored line stays a candidate, however the hand took it, so that a sturdy proof is never lost.
  if (known && !known->shots.empty() && std::none_of(candidates.begin(), candidates.end(), [&](const Line& l) {
        return lineText(l.shots) == lineText(known->shots);
      }))
    candidates.push_back({known->shots, {}});
  keepSturdiest(game, r, candidates, person);
  r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return r;
}
