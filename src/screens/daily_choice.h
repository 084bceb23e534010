#pragma once
// The daily level, while it is the one being played: its level entry, made at
// run time rather than read from a map's tree, and its date, by which its best
// stars and score are kept apart from the maps' progress.
#include <cstdint>
#include <string>

#include "platform/engine.h"
#include "platform/ref.h"

struct DailyChoice {
  eng::Ref<eng::GameObject> entry;  // empty while a map's level is played
  std::string date;                 // "YYYY-MM-DD"
  std::int32_t look = 0;            // the map whose scenery stands behind it

  bool chosen() const { return static_cast<bool>(entry); }
  static DailyChoice& of(eng::Engine& engine) { return engine.service<DailyChoice>(); }
};

// Starts the daily level held by `entry` the way a level button starts a map's
// level, before the scenery of map `look` (any number: it wraps).
void EnterDaily(eng::Engine& engine, eng::GameObject& entry, const std::string& date, std::int32_t look);

namespace daily_keys {
std::string Stars(const std::string& date);  // best stars of that date's level
std::string Score(const std::string& date);  // best score
// Best-of, both in one transaction.
void save(eng::Store& store, const std::string& date, std::int32_t stars, std::int32_t score);
}  // namespace daily_keys
