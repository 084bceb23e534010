/*
 * Builds the store's key texts and goes through them to read counts and to raise best-of values.
 */
#include "screens/progress_keys.h"

#include "platform/store.h"

namespace progress_keys {

namespace {
std::string decimal(std::int32_t n) { return std::to_string(n); }
}  // namespace

std::string Level(std::int32_t map) { return "K_Level" + decimal(map); }
std::string Map1() { return "K_Map1"; }
// Map 3, level 7 gives "K_Starr37"; with two-digit indexes, (1, 12) and (11, 2) would both give
// "K_Starr112".
std::string Starr(std::int32_t map, std::int32_t level) { return "K_Starr" + decimal(map) + decimal(level); }
std::string Starrr(std::int32_t map) { return "K_Starrr" + decimal(map); }
std::string Score(std::int32_t map, std::int32_t level) { return "K_Score" + decimal(map) + decimal(level); }
std::string HighScore(std::int32_t map) { return "K_HighScore" + decimal(map); }
std::string Sound() { return "K_Sound"; }
std::string Music() { return "K_Music"; }

std::int32_t read(const eng::Store& store, const std::string& key) { return store.getInt(key, 0); }

// An equal value is written too, so a first 0 makes an absent key present.
void writeBestOf(eng::Store& store, const std::string& key, std::int32_t value) {
  if (value >= read(store, key)) store.setInt(key, value);
}

}  // namespace progress_keys
