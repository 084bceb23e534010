/*
 * Names the progress entries in the store, reads them and merges new results into them so that
 * best stars and scores never drop. The readers take a missing entry as 0, and most also force the
 * value into range. Both save functions build on them: they read the old bests, work out the new
 * values and hand them to the store in a single setInts call.
 */
#include "world/progress_keys.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "platform/store.h"

namespace progress_keys {

namespace {
std::string decimal(std::int32_t n) { return std::to_string(n); }
}  // namespace

std::string Level(std::int32_t map) { return "K_Level" + decimal(map); }
std::string Map1() { return "K_Map1"; }
std::string Starr(std::int32_t map, std::int32_t level) { return "K_Starr" + decimal(map) + decimal(level); }
std::string Starrr(std::int32_t map) { return "K_Starrr" + decimal(map); }
std::string Score(std::int32_t map, std::int32_t level) { return "K_Score" + decimal(map) + decimal(level); }
std::string HighScore(std::int32_t map) { return "K_HighScore" + decimal(map); }
std::string Sound() { return "K_Sound"; }
std::string Music() { return "K_Music"; }
std::string Fails(std::int32_t map, std::int32_t level) { return "K_Fails" + decimal(map) + decimal(level); }
std::string Daily(const std::string& date) { return "K_Daily" + date; }
std::string DailyStars(const std::string& date) { return "K_DailyStars" + date; }
std::string DailyScore(const std::string& date) { return "K_DailyScore" + date; }
std::string DailyFails(const std::string& date) { return "K_DailyFails" + date; }
std::string Tip(const std::string& bird) { return "K_Tip" + bird; }

std::int32_t read(const eng::Store& store, const std::string& key) { return store.getInt(key, 0); }

std::int32_t stars(const eng::Store& store, std::int32_t map, std::int32_t level) {
  return std::clamp(read(store, Starr(map, level)), 0, 3);
}

std::int32_t score(const eng::Store& store, std::int32_t map, std::int32_t level) {
  return std::max(read(store, Score(map, level)), 0);
}

std::int32_t openLevel(const eng::Store& store, std::int32_t map, std::int32_t levels) {
  // The inner max keeps the upper bound at 0 for a map without levels, because std::clamp needs
  // its bounds in order.
  return std::clamp(read(store, Level(map)), 0, std::max(levels - 1, 0));
}

std::int32_t openMap(const eng::Store& store) { return std::max(read(store, Map1()), 0); }

std::int32_t fails(const eng::Store& store, std::int32_t map, std::int32_t level) {
  return std::max(read(store, Fails(map, level)), 0);
}

std::int64_t mapStars(const eng::Store& store, std::int32_t map, std::int32_t levels) {
  std::int64_t sum = 0;
  for (std::int32_t l = 0; l < levels; ++l) sum += stars(store, map, l);
  return sum;
}

std::int64_t mapScore(const eng::Store& store, std::int32_t map, std::int32_t levels) {
  // The sum is 64 bits wide because scores of up to INT32_MAX each can add up past 32 bits; save
  // caps it before storing.
  std::int64_t sum = 0;
  for (std::int32_t l = 0; l < levels; ++l) sum += score(store, map, l);
  return sum;
}

void save(eng::Store& store, const LevelResult& r) {
  const std::int32_t m = r.map, l = r.level;
  const bool last = l == r.levels - 1;
  const std::int32_t bestStars = std::max(stars(store, m, l), r.stars);
  const std::int32_t bestScore = std::max(score(store, m, l), r.score);
  // The totals as they will be once this level's bests are in.
  const std::int64_t starSum = mapStars(store, m, r.levels) - stars(store, m, l) + bestStars;
  // Swaps the old best for the new one: with scores 300, 100 and 0 and a new 250 on the second
  // level, 400 - 100 + 250 = 550.
  const std::int64_t scoreSum = mapScore(store, m, r.levels) - score(store, m, l) + bestScore;
  auto stored = [](std::int64_t sum) { return static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX)); };
  // Clearing a level before the last opens the next one but never closes any: replaying level 0
  // with level 3 open leaves 3.
  std::vector<std::pair<std::string, int>> values = {
      {Starr(m, l), bestStars},
      {Score(m, l), bestScore},
      {Starrr(m), stored(starSum)},
      {HighScore(m), stored(scoreSum)},
      {Level(m), last ? l : std::max(openLevel(store, m, r.levels), l + 1)},
  };
  if (fails(store, m, l) > 0) values.emplace_back(Fails(m, l), 0);
  // Clearing the last level opens the next map unless a later one is open already: on map 0 with
  // map 2 open, the entry stays 2.
  if (last && openMap(store) <= m) values.emplace_back(Map1(), m + 1);
  store.setInts(values);
}

// A worse replay of the same date keeps the stored bests, so 1 star after 2 leaves 2, but the
// count of failures still returns to 0.
void saveDaily(eng::Store& store, const std::string& date, std::int32_t stars, std::int32_t score) {
  store.setInts({{DailyStars(date), std::clamp(std::max(read(store, DailyStars(date)), stars), 0, 3)},
                 {DailyScore(date), std::max({read(store, DailyScore(date)), score, 0})},
                 {DailyFails(date), 0}});
}

}  // namespace progress_keys
