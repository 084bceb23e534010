#include "frame_loop.h"

#include <SDL.h>

#include <cstdio>
#include <stdexcept>

#include "platform/application.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/sdl/input_events.h"
#include "platform/sdl/video_module.h"
#include "screens/level_trees.h"
#include "screenshot_path.h"

namespace {
// While in the background the loop only wakes this often.
constexpr int kBackgroundWaitMs = 100;
// A level still moving after this much time is called undecided. Unscaled, so a
// game left paused cannot hold the run open.
constexpr float kResultTimeLimit = 300;
}  // namespace

FrameLoop::FrameLoop(eng::Engine& engine, const HostModules& modules, const Options& options,
                     std::filesystem::path screenshotFolder)
    : engine_(engine),
      modules_(modules),
      options_(options),
      screenshotFolder_(std::move(screenshotFolder)),
      shots_(options.shots),
      presses_(options.presses) {}

int FrameLoop::run() {
  lastCounter_ = startCounter_ = SDL_GetPerformanceCounter();
  const bool fixedCount = options_.frames.has_value();
  for (long frame = 0; !fixedCount || frame < *options_.frames; ++frame) {
    if (!pumpEvents()) break;
    if (fixedCount && frame + 1 == *options_.frames && !options_.screenshot.empty())
      modules_.video.requestScreenshot(options_.screenshot);
    const bool focused = modules_.application.isFocused();
    engine_.frame(focused ? frameSeconds() : 0);
    const bool played = playScript(frame);
    keepPaceWithSound();
    if (!played || shouldStop() || resultReached()) break;
    if (!focused) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
  }
  // Ended some other way than by the count: the frame on screen is drawn once more to be kept.
  if (!options_.screenshot.empty() && (!fixedCount || engine_.time().frameCount() < *options_.frames)) {
    modules_.video.requestScreenshot(options_.screenshot);
    engine_.frame(0);
  }
  if (!options_.screenshot.empty() && modules_.video.screenshotFailed()) return 1;
  return status_;
}

bool FrameLoop::playScript(long frame) {
  try {
    // The first frame has opened the start screen; the level is entered from there.
    if (frame == 0 && options_.level) EnterLevel(options_.level->map, options_.level->level);
    shots_.afterFrame(engine_, presses_.mayShoot(shots_.shotsDone()));
    presses_.afterFrame(engine_, shots_.shotsDone(), shots_.lastDoneAt());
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

bool FrameLoop::resultReached() {
  if (!options_.untilResult) return false;
  const ShotPlayer::Outcome outcome = shots_.outcome(engine_.time().unscaledTime() > kResultTimeLimit);
  if (outcome == ShotPlayer::Outcome::Running) return false;
  const char* word = outcome == ShotPlayer::Outcome::Cleared  ? "cleared"
                     : outcome == ShotPlayer::Outcome::Failed ? "failed"
                                                              : "undecided";
  std::printf("result: %s score=%u", word, static_cast<unsigned>(shots_.score()));
  if (auto stars = shots_.stars()) std::printf(" stars=%d", static_cast<int>(*stars));
  std::printf("\n");
  std::fflush(stdout);
  status_ = outcome == ShotPlayer::Outcome::Undecided ? 1 : 0;
  return true;
}

bool FrameLoop::shouldStop() const {
  const auto& app = modules_.application;
  return app.quitRequested() || (modules_.input.backPressed() && !app.handlesBack());
}

bool FrameLoop::pumpEvents() {
  SDL_Window* window = modules_.video.window();
  if (!window) return true;
  const eng::WindowPixels pixels = eng::windowPixels(window);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    eng::feedEvent(modules_.input, e, pixels);
    switch (e.type) {
      case SDL_QUIT:
        return false;
      case SDL_APP_WILLENTERBACKGROUND:
        setFocused(false);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        setFocused(true);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
          setFocused(false);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
          setFocused(true);
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat)
          modules_.video.requestScreenshot(timestampedScreenshot(screenshotFolder_));
        break;
      default:
        break;
    }
  }
  return true;
}

void FrameLoop::setFocused(bool focused) {
  if (modules_.application.isFocused() == focused) return;
  modules_.application.setFocused(focused);
  modules_.audio.setPaused(!focused);
  // The time spent away is not game time.
  lastCounter_ = SDL_GetPerformanceCounter();
}

void FrameLoop::keepPaceWithSound() {
  if (modules_.video.window() || !modules_.audio.available()) return;
  const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
  const double ahead = engine_.time().unscaledTime() - elapsed;
  if (ahead > 0) SDL_Delay(static_cast<Uint32>(ahead * 1000));
}

float FrameLoop::frameSeconds() {
  std::uint64_t now = SDL_GetPerformanceCounter();
  float real = static_cast<float>(now - lastCounter_) / static_cast<float>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  if (options_.dt) return *options_.dt;
  // Headless runs have no clock to keep to: each frame is one physics step.
  return modules_.video.window() ? real : engine_.time().fixedDeltaTime();
}
