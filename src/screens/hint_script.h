#pragma once
// The hint after a level has been failed a few times in a row (counted in the
// progress store, so across restarts and runs): HintButton shows the pull of the
// level's proven line for the bird on the slingshot as a dotted path, with a mark
// where its power is to be used, until that bird is launched. A clear resets the count.
#include <cstdint>

#include "platform/reflection.h"

class BirdVorrel;

class HintScript : public eng::Component {
  ENG_COMPONENT(HintScript, eng::Component)
  eng::Ref<eng::GameObject> HintButton;
  eng::Ref<eng::GameObject> HintWords;  // a label saying how to play the path
  // Its children are the dots of the path; the last of them marks the tap.
  eng::Ref<eng::GameObject> HintPath;
  std::int32_t _failsBeforeHint = 3;
  std::int32_t _stepsBetweenDots = 5;  // physics steps
  float _ground = -3.3f;               // no dot is drawn below it

  void awake() override;
  void update() override;
  void Hint();

  static void describe(eng::ClassBuilder<HintScript>& b);

 private:
  void levelSetUp();
  void failed();
  void cleared();
  void hidePath();
  // The bird the path is drawn for: it goes once that bird is launched or gone.
  eng::Ref<BirdVorrel> shownFor_;
  bool shown_ = false;
};
