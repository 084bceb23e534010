#pragma once
// The game as the program starts it, with no window and no sound, one frame
// in and ready to enter any level. Entering one changes it for good, so the
// solver keeps one untouched and plays each attempt in a forked copy.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sdl/sdl_shutdown.h"
#include "platform/store.h"

struct LevelId {
  int map = 0, level = 0;  // 0-based
  std::string name() const { return std::to_string(map + 1) + "-" + std::to_string(level + 1); }
  auto operator<=>(const LevelId&) const = default;
};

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

 private:
  eng::SdlShutdown sdl_;  // first made, last gone
  eng::Log log_;
  // Each forked copy keeps its own progress; none reaches a file.
  eng::Store store_;
  eng::Engine engine_;
};
