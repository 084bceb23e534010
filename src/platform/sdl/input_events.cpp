/*
 * Translates SDL's mouse, finger, wheel and key events into inject calls on Input. feedEvent drops
 * the made-up duplicates and picks a helper, which converts positions with the size and scale the
 * caller measured. Nothing is remembered between events: whether the right button is held during a
 * move is read from that event's own state.
 */
#include "platform/sdl/input_events.h"

namespace eng {
namespace {

constexpr std::int64_t kPinchFinger = 1;

Vec2 fromWindow(int x, int y, const WindowPixels& w) {
  // SDL counts y down from the top in window coordinates. In a window 1200 pixels high at scale 2,
  // y = 100 becomes 1200 - 200 = 1000.
  return {static_cast<float>(x) * w.pixelScale, w.height - static_cast<float>(y) * w.pixelScale};
}

// Keeps the midpoint of the two fingers at the centre: in 800 by 600, (300, 200) pairs with (500,
// 400).
Vec2 mirrored(Vec2 p, const WindowPixels& w) { return {w.width - p.x, w.height - p.y}; }

void feedButton(Input& input, const SDL_MouseButtonEvent& b, const WindowPixels& w) {
  const bool down = b.type == SDL_MOUSEBUTTONDOWN;
  const Vec2 p = fromWindow(b.x, b.y, w);
  if (b.button == SDL_BUTTON_LEFT) input.injectMouseButton(down, p);
  if (b.button == SDL_BUTTON_RIGHT && input.emulatesTouch())
    input.injectTouch(kPinchFinger, down ? TouchPhase::Began : TouchPhase::Ended, mirrored(p, w));
}

void feedMotion(Input& input, const SDL_MouseMotionEvent& m, const WindowPixels& w) {
  const Vec2 p = fromWindow(m.x, m.y, w);
  input.injectMouseMove(p);
  if ((m.state & SDL_BUTTON_RMASK) && input.emulatesTouch())
    input.injectTouch(kPinchFinger, TouchPhase::Moved, mirrored(p, w));
}

void feedFinger(Input& input, const SDL_TouchFingerEvent& f, const WindowPixels& w) {
  const TouchPhase phase = f.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : f.type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
  // Finger positions are fractions of the window, so they scale by its pixel size and need no
  // pixelScale; y = 0.25 in 1000 pixels lands at 750.
  input.injectTouch(f.fingerId, phase, {f.x * w.width, (1 - f.y) * w.height});
}

void feedWheel(Input& input, const SDL_MouseWheelEvent& wheel) {
  // A flipped wheel reports its sign reversed; negating it gives the same scroll the same sign on
  // either setting. The precise value keeps the fractions of smooth scrolling.
  const float away = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.preciseY : wheel.preciseY;
  input.injectWheel(away);
}

}  // namespace

WindowPixels windowPixels(SDL_Window* window) {
  int points = 0, width = 0, height = 0;
  SDL_GetWindowSize(window, &points, nullptr);
  SDL_GetWindowSizeInPixels(window, &width, &height);
  // A width of 0 would divide by zero, so the scale falls back to 1.
  return {static_cast<float>(width), static_cast<float>(height),
          points > 0 ? static_cast<float>(width) / static_cast<float>(points) : 1.0f};
}

void feedEvent(Input& input, const SDL_Event& event, const WindowPixels& window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID) feedButton(input, event.button, window);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) feedMotion(input, event.motion, window);
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which != SDL_TOUCH_MOUSEID) feedWheel(input, event.wheel);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) feedFinger(input, event.tfinger, window);
      break;
    case SDL_KEYDOWN:
      // Repeats are dropped so that holding the key goes back once; SDLK_AC_BACK is Android's back
      // button.
      if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
        input.injectBack();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.injectCancel();
      break;
    default:
      break;
  }
}

}  // namespace eng
