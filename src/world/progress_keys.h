#pragma once
// Every key text of the progress store, built in this one place: stored progress
// from earlier runs is read back through exactly these texts. A prefix, then the
// map index, then for per-level keys the level index, in decimal with no separator.
#include <cstdint>
#include <string>

namespace eng {
class Store;
}

namespace progress_keys {

// The data holds at most this many maps, and levels per map, so that no two
// (map, level) pairs share a key.
constexpr std::int32_t kMaxMaps = 10;
constexpr std::int32_t kMaxLevelsPerMap = 10;

std::string Level(std::int32_t map);                      // highest unlocked level of the map
std::string Map1();                                       // highest unlocked map
std::string Starr(std::int32_t map, std::int32_t level);  // best stars of a level
std::string Starrr(std::int32_t map);                     // stars of the whole map
std::string Score(std::int32_t map, std::int32_t level);  // best score of a level
std::string HighScore(std::int32_t map);                  // scores of the map summed
std::string Sound();                                      // "True" or "False"
std::string Music();                                      // "True" or "False"; absent is on
std::string Fails(std::int32_t map, std::int32_t level);  // failed attempts since the level was last cleared
std::string Tip(const std::string& bird);                 // 1 once the tip of a bird kind was closed
// The daily level of a date, "YYYY-MM-DD": its made level, best stars and score, failed attempts.
std::string Daily(const std::string& date);
std::string DailyStars(const std::string& date);
std::string DailyScore(const std::string& date);
std::string DailyFails(const std::string& date);

// Absent reads as 0.
std::int32_t read(const eng::Store& store, const std::string& key);

// Stored values as the game may trust them: a store edited by hand or written by
// another copy of the game can hold any number. A map has `levels` levels.
std::int32_t stars(const eng::Store& store, std::int32_t map, std::int32_t level);       // 0 to 3
std::int32_t score(const eng::Store& store, std::int32_t map, std::int32_t level);       // 0 or more
std::int32_t openLevel(const eng::Store& store, std::int32_t map, std::int32_t levels);  // within the map
std::int32_t openMap(const eng::Store& store);                                           // 0 or more
std::int32_t fails(const eng::Store& store, std::int32_t map, std::int32_t level);       // 0 or more
// A map's totals, summed afresh from its levels.
std::int64_t mapStars(const eng::Store& store, std::int32_t map, std::int32_t levels);
std::int64_t mapScore(const eng::Store& store, std::int32_t map, std::int32_t levels);

struct LevelResult {
  std::int32_t map = 0, level = 0;
  std::int32_t levels = 0;  // of the map
  std::int32_t stars = 0, score = 0;
};
// A completed level, in one transaction: its best stars and score (best-of: they
// never fall), the map's totals, the next level open, or after a map's last
// level the next map, its own level key staying at that last level; and no
// failed attempts in a row.
void save(eng::Store& store, const LevelResult& result);
// A cleared daily level, in one transaction: its best stars and score (best-of), its fails back to none.
void saveDaily(eng::Store& store, const std::string& date, std::int32_t stars, std::int32_t score);

}  // namespace progress_keys
