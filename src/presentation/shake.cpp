/*
 * Play() starts the clock, update() offsets the rectangle from its stored rest position, and
 * settle() puts it back and marks it still.
 */
#include "presentation/shake.h"

#include <cmath>
#include <numbers>

#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/widgets.h"

void Shake::describe(eng::ClassBuilder<Shake>& b) {
  b.field("_seconds", &Shake::_seconds)
      .field("_amplitude", &Shake::_amplitude)
      .field("_shakes", &Shake::_shakes)
      .op("Play", &Shake::Play);
}

// A sine wave fades linearly to zero. With amplitude 14 and 4 shakes, one sixteenth of the way
// gives 14 * 15/16 = 13.125.
float Shake::OffsetAt(float t) const {
  if (t < 0 || t >= _seconds) return 0;
  const float share = t / _seconds;
  return _amplitude * (1 - share) * std::sin(2 * std::numbers::pi_v<float> * _shakes * share);
}

void Shake::Play() {
  auto* rect = gameObject().getComponent<eng::UiRect>();
  if (!rect) return;
  // A restart keeps the old rest position; reading it mid-shake would leave the rectangle
  // displaced for good.
  if (_elapsed < 0) _restX = rect->anchoredPosition.x;
  _elapsed = 0;
}

void Shake::update() {
  if (_elapsed < 0) return;
  _elapsed += engine().time().deltaTime();
  if (_elapsed >= _seconds) return settle();
  if (auto* rect = gameObject().getComponent<eng::UiRect>()) rect->anchoredPosition.x = _restX + OffsetAt(_elapsed);
}

void Shake::onDisable() {
  if (_elapsed >= 0) settle();
}

void Shake::settle() {
  if (auto* rect = gameObject().getComponent<eng::UiRect>()) rect->anchoredPosition.x = _restX;
  _elapsed = -1;
}
