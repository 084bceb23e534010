#pragma once
// The answer to a press on something locked: the button shakes side to side a
// moment, then stands where it stood, however often it is pressed meanwhile.
#include <optional>

#include "platform/math.h"
#include "platform/reflection.h"

class Shaker : public eng::Component {
  ENG_COMPONENT(Shaker, eng::Component)

  // Adds a shaker to the button the first time.
  static void ShakeButton(eng::GameObject& button);

  void update() override;

  static constexpr float kShakeTime = 0.4f;  // seconds
  static constexpr float kAmplitude = 14;    // reference pixels
  static constexpr float kFrequency = 5;     // swings a second

 private:
  void shake();

  std::optional<eng::Vec2> _home;
  float _elapsed = kShakeTime;
};
