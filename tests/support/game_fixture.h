#pragma once
// A headless game: the engine with physics, silent sound, input and the
// interface, every component class registered, over the game's own assets.
#include "game_registry.h"
#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/platform_components.h"
#include "platform/widgets.h"
#include "support/engine_fixture.h"

// Counts the adverts the game asks for.
class CountingAdverts final : public eng::AdvertService {
 public:
  void ShowInterstitial() override { ++requested; }
  int requested = 0;
};

class GameTest : public EngineTest {
 protected:
  GameTest() : EngineTest({SLINGFALL_ASSET_DIR, SLINGFALL_GENERATED_DIR}) {
    eng::installPhysics(engine());
    eng::installAudio(engine(), false);
    adverts = &engine().addModule<CountingAdverts>();
    engine().addModule<eng::Input>();
    engine().addModule<eng::WidgetInput>(engine());
    eng::registerPlatformComponents(engine().classes());
    registerGameComponents(engine().classes());
  }

  CountingAdverts* adverts = nullptr;

  // Runs frames of 1/60 s until `done` holds or `seconds` of game time pass.
  template <class Pred>
  bool runUntil(Pred done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      engine().frame(1.0f / 60.0f);
    }
    return done();
  }
};
