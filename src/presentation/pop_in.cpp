/*
 * Each enable restarts the animation from scale zero, and update() advances it until its time has
 * passed.
 */
#include "presentation/pop_in.h"

#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/game_object.h"

void PopIn::describe(eng::ClassBuilder<PopIn>& b) {
  b.field("_seconds", &PopIn::_seconds).field("_overshoot", &PopIn::_overshoot);
}

// With an overshoot of 1.25, t = 1/3 gives 0.625 and t = 5/6 gives 1.125. Late frames are held at
// exactly 1.
float PopIn::ScaleAt(float t) const {
  constexpr float kPeak = 2.0f / 3.0f;
  if (t >= 1) return 1;
  if (t <= kPeak) return eng::lerp(0.0f, _overshoot, t / kPeak);
  return eng::lerp(_overshoot, 1.0f, (t - kPeak) / (1 - kPeak));
}

void PopIn::update() {
  if (_elapsed > _seconds) return;
  _elapsed += engine().time().deltaTime();
  const float s = ScaleAt(_seconds > 0 ? _elapsed / _seconds : 1);
  gameObject().setLocalScale({s, s, 1});
}

void PopIn::onEnable() {
  _elapsed = 0;
  gameObject().setLocalScale({0, 0, 1});
}
