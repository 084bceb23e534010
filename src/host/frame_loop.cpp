#include "frame_loop.h"

#include <cstdio>

#include "platform/application.h"
#include "platform/engine.h"
#include "platform/input.h"

namespace {
// A level still moving after this much game time is called undecided.
constexpr float kResultTimeLimit = 300;
}  // namespace

FrameLoop::FrameLoop(eng::Engine& engine, const GameModules& modules, const Options& options,
                     std::filesystem::path screenshotFolder)
    : engine_(engine),
      modules_(modules),
      video_(*modules.video),
      options_(options),
      events_(modules.input, modules.application, modules.audio, *modules.video, std::move(screenshotFolder)),
      shots_(options.shots) {}

int FrameLoop::run() {
  const bool fixedCount = options_.frames.has_value();
  for (long frame = 0; !fixedCount || frame < *options_.frames; ++frame) {
    if (!events_.pumpEvents()) break;
    if (fixedCount && frame + 1 == *options_.frames && !options_.screenshot.empty())
      video_.requestScreenshot(options_.screenshot);
    const bool focused = modules_.application.isFocused();
    engine_.frame(focused ? frameSeconds() : 0);
    shots_.afterFrame(engine_);
    if (shouldStop() || resultReached()) break;
    if (!focused) events_.waitInBackground();
  }
  // Ended some other way than by the count: the frame on screen is drawn once more to be kept.
  if (!options_.screenshot.empty() && (!fixedCount || engine_.time().frameCount() < *options_.frames)) {
    video_.requestScreenshot(options_.screenshot);
    engine_.frame(0);
  }
  return status_;
}

bool FrameLoop::resultReached() {
  if (!options_.untilResult) return false;
  const ShotPlayer::Outcome outcome = shots_.outcome(engine_.time().time() > kResultTimeLimit);
  if (outcome == ShotPlayer::Outcome::Running) return false;
  const char* word = outcome == ShotPlayer::Outcome::Cleared  ? "cleared"
                     : outcome == ShotPlayer::Outcome::Failed ? "failed"
                                                              : "undecided";
  std::printf("result: %s score=%u\n", word, static_cast<unsigned>(shots_.score()));
  std::fflush(stdout);
  status_ = outcome == ShotPlayer::Outcome::Undecided ? 1 : 0;
  return true;
}

bool FrameLoop::shouldStop() const {
  const auto& app = modules_.application;
  return app.quitRequested() || (modules_.input.backPressed() && !app.handlesBack());
}

float FrameLoop::frameSeconds() {
  const float real = events_.realSeconds();
  if (options_.dt) return *options_.dt;
  // Headless runs have no clock to keep to: each frame is one physics step.
  return video_.window() ? real : engine_.time().fixedDeltaTime();
}
