/*
 * Connects the program's frames to SDL's event queue and performance counter. pumpEvents hands
 * each event to input first, then acts itself on quit, focus and F12. Focus changes go through
 * setFocused, which updates the application, the sound and the frame clock together. Call start
 * before realSeconds or keepPace, since both subtract a counter it sets.
 */
#include "platform/sdl/event_loop.h"

#include <SDL.h>

#include "platform/application.h"
#include "platform/audio.h"
#include "platform/sdl/input_events.h"
#include "platform/sdl/screenshot_path.h"
#include "platform/sdl/video_module.h"
#include "platform/target.h"

namespace eng {

namespace {
constexpr int kBackgroundWaitMs = 100;
}

EventLoop::EventLoop(Input& input, Application& application, Audio& audio, Video& video,
                     std::filesystem::path screenshotFolder)
    : input_(input),
      application_(application),
      audio_(audio),
      video_(video),
      screenshotFolder_(std::move(screenshotFolder)) {}

void EventLoop::start() { lastCounter_ = startCounter_ = SDL_GetPerformanceCounter(); }

bool EventLoop::pumpEvents() {
  SDL_Window* window = video_.window();
  // Without a window the queue is not read, and the answer is to keep running.
  if (!window) return true;
  const WindowPixels pixels = windowPixels(window);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    feedEvent(input_, e, pixels);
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
        // Key repeats are skipped, so holding F12 saves one picture.
        if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat)
          video_.requestScreenshot(timestampedScreenshot(screenshotFolder_));
        break;
      default:
        break;
    }
  }
  return true;
}

float EventLoop::realSeconds() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const float real = static_cast<float>(now - lastCounter_) / static_cast<float>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  return real;
}

void EventLoop::waitInBackground() const {
  // With a null event SDL leaves what woke it in the queue, so the next pumpEvents still receives
  // it.
  if (kWaitsAllowed) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
}

void EventLoop::keepPace(double gameSeconds, bool fixedFrames) const {
  if (!fixedFrames || !kWaitsAllowed || (!video_.window() && !audio_.available())) return;
  const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
  // Measured from start rather than from the last frame, so small errors in each sleep do not add
  // up. With 2.5 s of game time and 2.25 s elapsed it sleeps 250 ms; when game time is behind, it
  // does not wait.
  const double ahead = gameSeconds - elapsed;
  if (ahead > 0) SDL_Delay(static_cast<Uint32>(ahead * 1000));
}

void EventLoop::setFocused(bool focused) {
  // Minimising can report both a focus loss and a minimise; the second finds the state already set
  // and leaves the clock alone.
  if (application_.isFocused() == focused) return;
  application_.setFocused(focused);
  audio_.setPaused(!focused);
  // The time spent away is not game time.
  lastCounter_ = SDL_GetPerformanceCounter();
}

}  // namespace eng
