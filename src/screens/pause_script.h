#pragma once
// The screen behind the pause button: game time stands still while it is open.
#include "platform/reflection.h"
#include "world/foundation.h"

class PauseScript : public eng::Component {
  ENG_COMPONENT(PauseScript, eng::Component)
  static eng::Ref<PauseScript>& Instance(eng::Engine& engine) { return registeredInstance<PauseScript>(engine); }
  eng::Ref<eng::GameObject> PausePanel;
  eng::Ref<eng::GameObject> SoundButton;  // child 0 shown while sound is on, child 1 while off

  void awake() override;
  void PauseUI();
  void Resume();
  void Sound();
  void Restart();
  void Home();
  void Level();

  static void describe(eng::ClassBuilder<PauseScript>& b);
};
