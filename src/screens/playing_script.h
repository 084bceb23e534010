#pragma once
// The in-game screen: opens the playing interface, starts the chosen level and
// owns the black overlay shown just before a result screen.
#include <cstdint>

#include "platform/reflection.h"

class PlayingScript : public eng::Component {
  ENG_COMPONENT(PlayingScript, eng::Component)
  static inline eng::Ref<PlayingScript> Instance;
  eng::Ref<eng::GameObject> PlayingPanel;
  eng::Ref<eng::GameObject> GameController;
  eng::Ref<eng::GameObject> blackPanel;
  std::int32_t StarCount = 0;

  void awake() override;
  void fixedUpdate() override;
  // The argument has no effect.
  void PlayUI(int StageCount);

  static void describe(eng::ClassBuilder<PlayingScript>& b);
};
