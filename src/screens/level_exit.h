#pragma once
// The ways out of a running level that the result and pause screens share:
// Restart (the same level again half a second later), Home and Level (the
// level grid of the current map). The screens differ in a few steps only.
#include "platform/reflection.h"
#include "platform/routine.h"

namespace level_exit {

struct Family {
  bool advertOnRestart;  // the pause screen asks, the result screens asked as they opened
  bool resetsTimeScale;  // the pause screen, which stopped time
  bool hidesBlackPanel;  // the result screens, which the black overlay came before
  bool levelHidesEveryTree;
  bool logsBlocksOnRestart;
};

constexpr Family kLevelComplete{false, false, true, true, false};
constexpr Family kGameover{false, false, true, false, true};
constexpr Family kPause{true, true, false, true, false};

// Each runs the screen's flow and hides its own panel; Restart's delayed
// start is a routine of the screen, so it runs on the screen's scaled time.
void Restart(eng::Component& screen, const Family& family, eng::GameObject& ownPanel);
void Home(eng::Component& screen, const Family& family, eng::GameObject& ownPanel);
void Level(eng::Component& screen, const Family& family, eng::GameObject& ownPanel);

// Up to the delayed start of Restart and Next: the click, the black overlay
// hidden, the loading overlay shown, the world torn down and the score reset.
void beginRestart(eng::Engine& engine, const Family& family);
// Half a second, then the loading overlay goes and the world starts the
// current level of the current map.
eng::Routine DelayedStart(eng::Engine& engine, bool logBlocks);

}  // namespace level_exit
