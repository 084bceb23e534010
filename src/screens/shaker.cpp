/*
 * Swings a button sideways and lets it settle: a press sets the elapsed time back to 0, and
 * `update` works out the offset from it until it reaches kShakeTime, where a new shaker starts
 * out, idle.
 */
#include "screens/shaker.h"

#include <cmath>
#include <numbers>

#include "platform/engine.h"
#include "platform/widgets.h"

void Shaker::ShakeButton(eng::GameObject& button) {
  Shaker* shaker = button.getComponent<Shaker>();
  if (!shaker) shaker = &button.addComponent<Shaker>();
  shaker->shake();
}

void Shaker::shake() {
  auto* rect = gameObject().getComponent<eng::UiRect>();
  if (!rect) return;
  // Taken once only: a press in mid-swing would otherwise record the displaced position as home,
  // and the button would drift.
  if (!_home) _home = rect->anchoredPosition;
  _elapsed = 0;
}

void Shaker::update() {
  if (_elapsed >= kShakeTime || !_home) return;
  auto* rect = gameObject().getComponent<eng::UiRect>();
  if (!rect) return;
  // The menus may be shown while the game's time stands still.
  _elapsed = std::min(_elapsed + engine().time().unscaledDeltaTime(), kShakeTime);
  // At 0.05 s the fade is 0.875 and the sine 1, an offset of 12.25; at 0.4 s the fade is 0, so the
  // last step lands exactly on home.
  const float fade = 1 - _elapsed / kShakeTime;
  const float swing = std::sin(2 * std::numbers::pi_v<float> * kFrequency * _elapsed);
  rect->anchoredPosition = *_home + eng::Vec2{kAmplitude * fade * swing, 0};
}
