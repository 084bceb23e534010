#pragma once
// The screen shown when a level ends in success.
#include <vector>

#include "platform/reflection.h"
#include "platform/rendering.h"

class LevelCompleteScript : public eng::Component {
  ENG_COMPONENT(LevelCompleteScript, eng::Component)
  static inline eng::Ref<LevelCompleteScript> Instance;
  eng::Ref<eng::GameObject> LevelCompletePanel;
  eng::Ref<eng::GameObject> Star;
  eng::Ref<eng::GameObject> Score;
  std::vector<eng::SpriteRef> StarFill;
  eng::Ref<eng::GameObject> NextButton;

  void awake() override;
  void LevelcompleteUI();
  void LevelCompleteAd();

  static void describe(eng::ClassBuilder<LevelCompleteScript>& b);
};
