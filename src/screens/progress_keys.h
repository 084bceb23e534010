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

std::string Level(std::int32_t map);             // highest unlocked level of the map
std::string Map1();                              // highest unlocked map
std::string Starr(std::int32_t map, std::int32_t level);  // best stars of a level
std::string Starrr(std::int32_t map);            // stars of the whole map
std::string Score(std::int32_t map, std::int32_t level);  // best score of a level
std::string HighScore(std::int32_t map);         // scores of the map summed
std::string Sound();                             // "True" or "False"
std::string Music();                             // "True" or "False"; absent is on

// Absent reads as 0.
std::int32_t read(const eng::Store& store, const std::string& key);
// Writes `value` unless the stored one is greater: a best-of value never falls.
void writeBestOf(eng::Store& store, const std::string& key, std::int32_t value);

}  // namespace progress_keys
