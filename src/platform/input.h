#pragma once
// Pointer, touch and wheel input for one frame. Screen positions are pixels with
// the origin at the bottom-left of the window, y up.
//
// The host feeds events in (inject*); the game reads the frame's state. On the
// desktop, touch emulation stands in for a phone: while the left mouse button is
// held exactly one touch is reported at the pointer.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  std::int64_t fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // movement since the last frame, in pixels
  TouchPhase phase = TouchPhase::Began;
};

class Input : public Module {
 public:
  // With room for a hand's fingers and a frame's events, so that a first touch does not grow them.
  Input();

  // Primary pointer button (0): the left mouse button, or on a touch screen the
  // first finger down. Other buttons are not used by the game.
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vec2 mousePosition() const { return mouse_; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }

  // "Mouse ScrollWheel": 0.1 per wheel notch this frame (the scale engines
  // commonly report), positive away from the user. Other names throw
  // std::invalid_argument.
  float GetAxis(std::string_view name) const;

  // True where touches drive the game: a real touch screen, or the desktop's
  // emulation of one with the mouse (on by default).
  bool isTouchDevice() const { return touchDevice_; }
  void setTouchDevice(bool on) { touchDevice_ = on; }
  bool emulatesTouch() const { return emulateTouch_; }
  void setEmulateTouch(bool on) { emulateTouch_ = on; }

  // The back action (Escape, Android's back key) this frame.
  bool backPressed() const { return back_; }

  // A press taken by an interface button does not also reach the game.
  void consumePointer() { consumed_ = true; }
  bool pointerConsumed() const { return consumed_; }

  // Fed by the host (or a test) between frames, and folded in at the next
  // beginFrame: a press and a release fed together show on successive frames.
  void injectMouseMove(Vec2 position);
  void injectMouseButton(bool down, Vec2 position);
  void injectWheel(float notches);
  void injectTouch(std::int64_t fingerId, TouchPhase phase, Vec2 position);
  void injectBack();
  // Focus loss: the held button is released and every touch is canceled.
  void injectCancel();

  void beginFrame() override;

 private:
  struct Finger {
    std::int64_t id;
    Vec2 position, last;  // last: where it was at the end of the previous frame
    TouchPhase phase;
  };
  // One injected event, applied in order at the next beginFrame.
  struct Event {
    enum class Kind { move, button, touch, cancel } kind = Kind::move;
    Vec2 position{};
    bool down = false;
    std::int64_t finger = 0;
    TouchPhase phase = TouchPhase::Began;
  };
  // False when the event would change a button or a finger a second time this
  // frame; it then waits for the next frame, so no press or release is lost.
  bool apply(const Event& e);
  bool applyButton(bool down, Vec2 position);
  bool applyTouch(std::int64_t id, TouchPhase phase, Vec2 position);
  bool applyFinger(std::int64_t id, TouchPhase phase, Vec2 position);
  bool applyCancel();
  Finger* finger(std::int64_t id);
  void rebuildTouches();

  std::vector<Event> pending_;
  Vec2 mouse_;
  bool buttonHeld_ = false, buttonDown_ = false, buttonUp_ = false;
  float wheel_ = 0, pendingWheel_ = 0;
  bool back_ = false, pendingBack_ = false;
  bool consumed_ = false;
  bool touchDevice_ = true;
  bool emulateTouch_ = true;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  std::optional<std::int64_t> primaryFinger_;  // the real finger the primary button follows
};

}  // namespace eng
