// How long after the splash's two seconds the home screen takes to be ready for
// a press: the load of HomeScene and its first frame, with the program's own
// modules and components, headless. The splash's frames run at 60 a second of
// game time but as fast as they go, so its two seconds cost no wall time here.
// Prints "home ready: <median milliseconds> ms after splash".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "program_game.h"
#include "screens/home_script.h"
#include "screens/splash_script.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kRuns = 7;

using Clock = std::chrono::steady_clock;

bool homeReady(eng::Engine& engine) {
  HomeScript* home = HomeScript::Instance(engine).get();
  return home && home->HomePanel->activeInHierarchy();
}

// Milliseconds from the first frame past the splash's time to the home screen shown.
double oneStart(double& fromStartMs) {
  const auto programStart = Clock::now();
  ProgramGame game("SplashScene");
  eng::Engine& engine = game.engine();
  while (engine.time().time() + kStep < SpalshScript::kSplashSeconds) engine.frame(kStep);
  const auto splashOver = Clock::now();
  while (!homeReady(engine)) engine.frame(kStep);
  const auto ready = Clock::now();
  fromStartMs = std::chrono::duration<double, std::milli>(ready - programStart).count();
  return std::chrono::duration<double, std::milli>(ready - splashOver).count();
}

}  // namespace

int main() {
  std::vector<double> afterSplash, fromStart;
  for (int i = 0; i < kRuns; ++i) {
    double total = 0;
    afterSplash.push_back(oneStart(total));
    fromStart.push_back(total);
  }
  std::sort(afterSplash.begin(), afterSplash.end());
  std::sort(fromStart.begin(), fromStart.end());
  std::printf("%d starts; from the program's start (splash frames unpaced) median %.1f ms\n", kRuns,
              fromStart[kRuns / 2]);
  std::printf("home ready: %.1f ms after splash\n", afterSplash[kRuns / 2]);
  return 0;
}
