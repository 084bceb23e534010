#pragma once
// A headless game set up as the program sets it up, silent and drawing
// nothing, over the game's own assets.
#include "host/game_setup.h"
#include "platform/adverts.h"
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
    GameSetup setup;
    setup.adverts = false;
    setUpGame(engine(), setup);
    adverts = &engine().addModule<CountingAdverts>();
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
