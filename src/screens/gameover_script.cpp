#include "screens/gameover_script.h"

#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/setup_error.h"
#include "screens/level_exit.h"
#include "screens/result_screen.h"
#include "world/world_events.h"

void GameoverScript::describe(eng::ClassBuilder<GameoverScript>& b) {
  b.field("GameoverPanel", &GameoverScript::GameoverPanel)
      .op("GameoverUI", &GameoverScript::GameoverUI)
      .op("GameoverAd", &GameoverScript::GameoverAd)
      .op("Restart", &GameoverScript::Restart)
      .op("Home", &GameoverScript::Home)
      .op("Level", &GameoverScript::Level);
}

void GameoverScript::awake() {
  Instance(engine()) = this;
  WorldEvents& events = WorldEvents::of(engine());
  events.LevelSetUp.subscribe(*this, [this] { result_screen::close(GameoverPanel); });
  events.LevelFailed.subscribe(*this, [this] { GameoverUI(); });
  eng::requireField(*this, GameoverPanel, "GameoverPanel");
}

void GameoverScript::GameoverUI() {
  result_screen::askForAdvert(engine());
  GameoverAd();
}

void GameoverScript::GameoverAd() {
  GameoverPanel->setActive(true);
  result_screen::clear(*GameoverPanel.get());
  StartCoroutine(result_screen::darken(GameoverPanel));
}

void GameoverScript::Restart() { level_exit::Restart(*this, level_exit::kGameover, *GameoverPanel.get()); }

void GameoverScript::Home() { level_exit::Home(*this, level_exit::kGameover, *GameoverPanel.get()); }

void GameoverScript::Level() { level_exit::Level(*this, level_exit::kGameover, *GameoverPanel.get()); }
