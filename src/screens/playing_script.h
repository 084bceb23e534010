#pragma once
// The in-game screen: opens the playing interface, starts the chosen level, owns
// the pause button and the black overlay shown just before a result screen.
#include "platform/reflection.h"
#include "world/foundation.h"

class PlayingScript : public eng::Component {
  ENG_COMPONENT(PlayingScript, eng::Component)
  static eng::Ref<PlayingScript>& Instance(eng::Engine& engine) { return registeredInstance<PlayingScript>(engine); }
  eng::Ref<eng::GameObject> PlayingPanel;
  eng::Ref<eng::GameObject> GameController;
  eng::Ref<eng::GameObject> blackPanel;

  void awake() override;
  void fixedUpdate() override;
  // The argument has no effect.
  void PlayUI(int StageCount);
  void Pause();

  static void describe(eng::ClassBuilder<PlayingScript>& b);
};
