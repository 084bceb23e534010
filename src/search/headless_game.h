#pragma once
// The game as the program starts it, with no window and no sound, one frame
// in and ready to enter any level, a map's or the daily level it is handed.
// Entering one changes it for good, so the solver keeps one untouched and plays
// each attempt in a forked copy.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sdl/sdl_shutdown.h"
#include "platform/store.h"

struct LevelId {
  int map = 0, level = 0;  // 0-based; a negative map for the daily level
  static constexpr int kDailyMap = -1;
  static LevelId daily() { return {kDailyMap, 0}; }
  bool isDaily() const { return map == kDailyMap; }
  std::string name() const { return isDaily() ? "daily" : std::to_string(map + 1) + "-" + std::to_string(level + 1); }
  auto operator<=>(const LevelId&) const = default;
};

struct LevelDesign;

class HeadlessGame {
 public:
  explicit HeadlessGame(std::uint32_t seed = 1);
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  eng::Engine& engine() { return engine_; }
  // One frame of one physics step, as a headless run of the program steps.
  void frame();
  std::vector<LevelId> levels();
  // The bird template names of a level, in queue order.
  std::vector<std::string> birds(LevelId level);
  // What its stars are rated against.
  std::uint32_t reference(LevelId level);
  // Makes `design` the level LevelId::daily() enters, dated `date`, before map `look`'s scenery.
  void addDaily(const LevelDesign& design, const std::string& date, int look);
  // As its button enters it.
  void enter(LevelId level);

 private:
  eng::GameObject& entry(LevelId level);

  eng::SdlShutdown sdl_;  // first made, last gone
  eng::Log log_;
  // Each forked copy keeps its own progress; none reaches a file.
  eng::Store store_;
  eng::Engine engine_;
  struct Daily {
    eng::GameObject* entry;
    std::string date;
    int look;
  };
  std::optional<Daily> daily_;
};
