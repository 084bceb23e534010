#pragma once
// The loading overlays: the splash scene's covers the load of the home scene,
// the home scene's covers the half second before a level starts again.
#include "platform/reflection.h"
#include "world/foundation.h"

class LoadingOverlay : public eng::Component {
  ENG_COMPONENT(LoadingOverlay, eng::Component)
  eng::Ref<eng::GameObject> LoadPanel;

  void LoadingUI();

  static void describe(eng::ClassBuilder<LoadingOverlay>& b);

 protected:
  void requirePanel() const;
};

class LoadingSceneScript : public LoadingOverlay {
  ENG_COMPONENT(LoadingSceneScript, LoadingOverlay)
  static eng::Ref<LoadingSceneScript>& Instance(eng::Engine& engine) {
    return registeredInstance<LoadingSceneScript>(engine);
  }
  void awake() override;
};

class LoadingScript : public LoadingOverlay {
  ENG_COMPONENT(LoadingScript, LoadingOverlay)
  static eng::Ref<LoadingScript>& Instance(eng::Engine& engine) { return registeredInstance<LoadingScript>(engine); }
  void awake() override;
};
