#pragma once
// The loading overlays: the splash scene's covers the load of the home scene,
// the home scene's covers the half second before a level starts again.
#include "platform/reflection.h"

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
  static inline eng::Ref<LoadingSceneScript> Instance;
  void awake() override;
};

class LoadingScript : public LoadingOverlay {
  ENG_COMPONENT(LoadingScript, LoadingOverlay)
  static inline eng::Ref<LoadingScript> Instance;
  void awake() override;
};
