#pragma once
// The splash scene: the title for two seconds of game time, then the loading
// overlay and the home scene in place of this one.
#include "platform/reflection.h"
#include "platform/routine.h"
#include "world/foundation.h"

class SpalshScript : public eng::Component {
  ENG_COMPONENT(SpalshScript, eng::Component)
  static eng::Ref<SpalshScript>& Instance(eng::Engine& engine) { return registeredInstance<SpalshScript>(engine); }
  eng::Ref<eng::GameObject> SplashPanel;
  eng::Ref<eng::GameObject> Title;

  static constexpr float kSplashSeconds = 2;
  static constexpr const char* kHomeScene = "HomeScene";

  void awake() override;
  void start() override;
  void SplashUI();
  // Loads the scene of that build index in the background, its progress in the log.
  void LoadLevel(int scIndex);

  static void describe(eng::ClassBuilder<SpalshScript>& b);

 private:
  eng::Routine DelayHome();
  eng::Routine LoadAsy(int scIndex);
};
