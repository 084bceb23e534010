/*
 * Turns SDL's window focus and app background events into pause calls on Audio, which ignores a
 * call that repeats its present state, so overlapping events are harmless.
 */
#include "platform/sdl/audio_events.h"

namespace eng {

void feedEvent(Audio& audio, const SDL_Event& event) {
  switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND:
      audio.setPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      audio.setPaused(false);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) audio.setPaused(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) audio.setPaused(false);
      break;
    default:
      break;
  }
}

}  // namespace eng
