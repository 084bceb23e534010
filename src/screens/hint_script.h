#pragma once
// After three failed attempts in a row at a level of the progress, the playing
// screen offers the solver's own line for it: HintButton draws the pull for the
// bird on the slingshot, and says to tap where the line taps.
#include <cstdint>
#include <optional>

#include "platform/reflection.h"
#include "world/shot.h"

class BirdVorrel;

class HintScript : public eng::Component {
  ENG_COMPONENT(HintScript, eng::Component)
  eng::Ref<eng::GameObject> HintButton;
  eng::Ref<eng::GameObject> HintTap;  // "tap at the big dot", for a shot that taps

  static constexpr std::int32_t kFailsBeforeHint = 3;

  void awake() override;
  void update() override;
  void ShowHint();

  static void describe(eng::ClassBuilder<HintScript>& b);

 private:
  void offer();
  // The line's shot for the bird now on the slingshot; none while it is not resting there.
  std::optional<Shot> currentShot(BirdVorrel*& bird) const;

  eng::Ref<eng::GameObject> _path;
};
