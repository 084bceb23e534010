#include "host/frame_loop.h"

#include <cstdio>
#include <stdexcept>

#include "daily/daily_script.h"
#include "platform/application.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/setup_error.h"
#include "screens/level_trees.h"

FrameLoop::FrameLoop(eng::Engine& engine, const GameModules& modules, const Options& options,
                     std::filesystem::path screenshotFolder)
    : engine_(engine),
      modules_(modules),
      video_(*modules.video),
      options_(options),
      events_(modules.input, modules.application, modules.audio, *modules.video, std::move(screenshotFolder)),
      shots_(options.shots),
      presses_(options.presses, options.shots.size()) {
  events_.start();
}

bool FrameLoop::step() {
  const bool fixedCount = options_.frames.has_value();
  if ((fixedCount && frame_ >= *options_.frames) || !events_.pumpEvents()) return false;
  const long frame = frame_++;
  if (fixedCount && frame + 1 == *options_.frames && !options_.screenshot.empty())
    video_.requestScreenshot(options_.screenshot);
  const bool focused = modules_.application.isFocused();
  engine_.frame(focused ? frameSeconds() : 0);
  const bool played = playScript(frame);
  events_.keepPace(engine_.time().unscaledTime(), fixedFrames());
  if (!played || shouldStop() || resultReached()) return false;
  if (!focused) events_.waitInBackground();
  return true;
}

int FrameLoop::finish() {
  const bool fixedCount = options_.frames.has_value();
  // Ended some other way than by the count: the frame on screen is drawn once more to be kept.
  if (!options_.screenshot.empty() && (!fixedCount || engine_.time().frameCount() < *options_.frames)) {
    video_.requestScreenshot(options_.screenshot);
    engine_.frame(0);
  }
  if (!options_.screenshot.empty() && video_.screenshotFailed()) return 1;
  return status_;
}

bool FrameLoop::playScript(long frame) {
  try {
    // The first frame has opened the start screen; the level is entered from there.
    if (frame == 0 && options_.daily) openDaily(*options_.daily);
    if (frame == 0 && options_.level) EnterLevel(engine_, options_.level->map, options_.level->level);
    shots_.afterFrame(engine_, presses_.mayShoot(shots_.shotsDone()));
    presses_.afterFrame(engine_, shots_.shotsDone(), shots_.lastDoneAt(),
                        shots_.outcome(engine_, false) != ShotPlayer::Outcome::Running);
    return true;
  } catch (const std::out_of_range& e) {
    std::fprintf(stderr, "slingfall: --level: %s\n", e.what());
    status_ = 2;
  } catch (const PressError& e) {
    std::fprintf(stderr, "slingfall: %s\n", e.what());
    status_ = 1;
  }
  return false;
}

void FrameLoop::openDaily(const CivilDate& date) {
  DailyScript* daily = engine_.scene().findComponent<DailyScript>();
  if (!daily) throw eng::SetupError("the scene has no DailyScript to open the daily level with");
  daily->OpenDate(date);
}

bool FrameLoop::resultReached() {
  if (!options_.untilResult) return false;
  const bool timeUp = shots_.timeUp(engine_);
  const ShotPlayer::Outcome outcome = shots_.outcome(engine_, timeUp);
  // Presses after the last shot are part of the run: the result is the one they leave.
  if (outcome == ShotPlayer::Outcome::Running || (presses_.pending() && !timeUp)) return false;
  const char* word = outcome == ShotPlayer::Outcome::Cleared  ? "cleared"
                     : outcome == ShotPlayer::Outcome::Failed ? "failed"
                                                              : "undecided";
  std::printf("result: %s score=%u", word, static_cast<unsigned>(shots_.score(engine_)));
  if (auto stars = shots_.stars(engine_)) std::printf(" stars=%d", static_cast<int>(*stars));
  std::printf("\n");
  std::fflush(stdout);
  status_ = outcome == ShotPlayer::Outcome::Undecided ? 1 : 0;
  return true;
}

bool FrameLoop::shouldStop() const {
  const auto& app = modules_.application;
  return app.quitRequested() || (modules_.input.backPressed() && !app.handlesBack());
}

bool FrameLoop::fixedFrames() const { return options_.dt || !video_.window() || !options_.shots.empty(); }

float FrameLoop::frameSeconds() {
  const float real = events_.realSeconds();
  if (options_.dt) return *options_.dt;
  // Headless runs have no clock to keep to, and scripted shots mean the same with a
  // window as without, whatever the frame rate: each frame is one physics step.
  return fixedFrames() ? engine_.time().fixedDeltaTime() : real;
}
