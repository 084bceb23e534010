#pragma once
// The program's command line.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "daily/civil_date.h"
#include "host/press_player.h"
#include "host/shot_player.h"

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool sound = false;  // sound even when headless, e.g. into SDL's disk driver
  bool fullscreen = false;
  int windowWidth = 1280, windowHeight = 720;
  std::string screenshot;  // PNG of the last frame
  std::string scene;
  std::optional<long> frames;
  std::optional<float> dt;
  std::optional<unsigned> seed;
  std::string dataDir;
  std::string logFile;
  std::vector<Shot> shots;   // played in turn once each bird rests on the slingshot
  bool untilResult = false;  // run until the level is decided, print the result
  struct LevelChoice {
    int map = 0, level = 0;  // 0-based
  };
  std::optional<LevelChoice> level;    // entered at start, as its level button does
  std::optional<CivilDate> daily;      // that date's level entered at start, made first when it is not kept
  std::optional<CivilDate> makeDaily;  // only make that date's level, telling how far on standard output
  std::vector<Press> presses;          // interface buttons pressed in turn
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Options parseOptions(const std::vector<std::string>& args);
const char* usageText();
