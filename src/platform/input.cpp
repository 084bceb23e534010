/*
 * Turns injected pointer, button and touch events into a state that holds still for one frame. The
 * inject calls only store; beginFrame clears the last frame's edges, applies waiting events in
 * order and rebuilds the touch list that readers see. An event that would hide a press or release
 * not yet shown is refused, and it and all behind it wait for the next frame. The mouse can stand
 * in for a finger, and the first finger down can act as the mouse button.
 */
#include "platform/input.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace eng {
namespace {

constexpr std::int64_t kPointerFinger = 0;  // the touch the mouse stands in for
constexpr float kWheelScale = 0.1f;

constexpr std::size_t kRoomForFingers = 10;
constexpr std::size_t kRoomForEvents = 64;

bool lifted(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

}  // namespace

Input::Input() {
  pending_.reserve(kRoomForEvents);
  fingers_.reserve(kRoomForFingers);
  touches_.reserve(kRoomForFingers);
}

bool Input::GetMouseButtonDown(int button) const { return button == 0 && buttonDown_; }
bool Input::GetMouseButton(int button) const { return button == 0 && buttonHeld_; }
bool Input::GetMouseButtonUp(int button) const { return button == 0 && buttonUp_; }

// Notches injected between two frames add up, so 1 and 2 read as 0.3. An unknown axis throws
// instead of reading as zero.
float Input::GetAxis(std::string_view name) const {
  if (name == "Mouse ScrollWheel") return wheel_ * kWheelScale;
  throw std::invalid_argument("no input axis \"" + std::string(name) + "\"");
}

void Input::injectMouseMove(Vec2 position) { pending_.push_back({.kind = Event::Kind::move, .position = position}); }

void Input::injectMouseButton(bool down, Vec2 position) {
  pending_.push_back({.kind = Event::Kind::button, .position = position, .down = down});
}

void Input::injectWheel(float notches) { pendingWheel_ += notches; }

void Input::injectTouch(std::int64_t fingerId, TouchPhase phase, Vec2 position) {
  pending_.push_back({.kind = Event::Kind::touch, .position = position, .finger = fingerId, .phase = phase});
}

void Input::injectBack() { pendingBack_ = true; }

// Queued like the presses, so it cancels only what was injected before it.
void Input::injectCancel() { pending_.push_back({.kind = Event::Kind::cancel}); }

void Input::beginFrame() {
  wheel_ = std::exchange(pendingWheel_, 0.0f);
  back_ = std::exchange(pendingBack_, false);
  consumed_ = false;
  // Cleared before events are applied, since these flags decide whether another press or release
  // still fits in the frame.
  buttonDown_ = buttonUp_ = false;
  // A lifted finger has been visible for one frame by now and can go.
  std::erase_if(fingers_, [](const Finger& f) { return lifted(f.phase); });
  for (Finger& f : fingers_) {
    f.phase = TouchPhase::Stationary;
    // Movement is measured from here, so a finger that gets no event reports a zero delta.
    f.last = f.position;
  }
  // A press and release queued together take two frames: the press is applied, the release
  // refused, and the loop stops there. Skipping ahead instead would break the order of events.
  auto next = pending_.begin();
  while (next != pending_.end() && apply(*next)) ++next;
  pending_.erase(pending_.begin(), next);
  rebuildTouches();
}

// False means the event stays queued and is tried again, so a refusing handler must not have
// changed anything.
bool Input::apply(const Event& e) {
  switch (e.kind) {
    case Event::Kind::move:
      mouse_ = e.position;
      if (emulateTouch_ && buttonHeld_) applyTouch(kPointerFinger, TouchPhase::Moved, e.position);
      return true;
    case Event::Kind::button:
      return applyButton(e.down, e.position);
    case Event::Kind::touch:
      return applyFinger(e.finger, e.phase, e.position);
    case Event::Kind::cancel:
      return applyCancel();
  }
  return true;
}

bool Input::applyButton(bool down, Vec2 position) {
  if (down == buttonHeld_) return true;  // a repeated press or release changes nothing
  // One press or release per frame, or a quick click would leave both flags set at once.
  if (buttonDown_ || buttonUp_) return false;
  mouse_ = position;
  buttonHeld_ = down;
  (down ? buttonDown_ : buttonUp_) = true;
  // Only a real finger 0 lifted this same frame could refuse this; the button wins then.
  if (emulateTouch_) applyTouch(kPointerFinger, down ? TouchPhase::Began : TouchPhase::Ended, position);
  return true;
}

// Updates one finger's record. Moves and lifts of a finger that is unknown or already lifted are
// dropped as done, so they cannot block the queue.
bool Input::applyTouch(std::int64_t id, TouchPhase phase, Vec2 position) {
  Finger* f = finger(id);
  switch (phase) {
    case TouchPhase::Began:
      if (!f) {
        fingers_.push_back({id, position, position, TouchPhase::Began});
        return true;
      }
      // The same finger lifted this frame begins again on the next; a held one goes on.
      return !lifted(f->phase);
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (f && !lifted(f->phase)) {
        f->position = position;
        // A finger that began this frame keeps Began while its position moves on, so its start is
        // still reported.
        if (f->phase == TouchPhase::Stationary && position != f->last) f->phase = TouchPhase::Moved;
      }
      return true;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (!f || lifted(f->phase)) return true;
      // The lift waits a frame so that the touch is first seen as begun.
      if (f->phase == TouchPhase::Began) return false;
      f->position = position;
      f->phase = phase;
      return true;
  }
  return true;
}

// On a touch screen the primary pointer follows the first finger down, as the
// game reads presses and drags through it.
bool Input::applyFinger(std::int64_t id, TouchPhase phase, Vec2 position) {
  const bool primary = primaryFinger_ && *primaryFinger_ == id;
  // Only a new touch can become the primary pointer. When the primary finger lifts, others still
  // down do not take over.
  if (phase == TouchPhase::Began && !primaryFinger_ && !buttonHeld_) {
    // Tested before applyTouch, which would otherwise add the finger and leave a half-applied
    // event to be retried.
    if (buttonDown_ || buttonUp_) return false;
    if (!applyTouch(id, phase, position)) return false;
    primaryFinger_ = id;
    mouse_ = position;
    buttonHeld_ = buttonDown_ = true;
    return true;
  }
  if (primary && lifted(phase) && buttonDown_) return false;  // its press shows for a frame first
  if (!applyTouch(id, phase, position)) return false;
  if (primary) {
    mouse_ = position;
    if (lifted(phase)) {
      primaryFinger_.reset();
      buttonHeld_ = false;
      buttonUp_ = true;
    }
  }
  return true;
}

// Waits until each press of this frame has been shown, and checks them all before changing
// anything. The held button then gets a normal release, while fingers still down end as Canceled.
bool Input::applyCancel() {
  if (buttonDown_) return false;
  for (const Finger& f : fingers_)
    if (f.phase == TouchPhase::Began) return false;
  if (buttonHeld_) {
    buttonHeld_ = false;
    buttonUp_ = true;
  }
  primaryFinger_.reset();
  for (Finger& f : fingers_)
    if (!lifted(f.phase)) f.phase = TouchPhase::Canceled;
  return true;
}

// The pointer holds only until fingers_ next grows or shrinks.
Input::Finger* Input::finger(std::int64_t id) {
  for (Finger& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

// Runs after the events, so each delta covers the whole frame; for a finger that just began it
// counts from where it touched down.
void Input::rebuildTouches() {
  touches_.clear();
  for (const Finger& f : fingers_) touches_.push_back({f.id, f.position, f.position - f.last, f.phase});
}

}  // namespace eng
