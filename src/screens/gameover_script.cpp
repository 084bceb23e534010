/*
 * Runs the lost-level screen as a thin layer over two shared helpers: result_screen opens the
 * panel when LevelFailed is raised, and level_exit carries out the three ways off it. What sets
 * these exits apart from those of other screens is the kGameover set of switches passed along.
 */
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
  // The exits below dereference the panel without a check, so it has to be set from the start.
  eng::requireField(*this, GameoverPanel, "GameoverPanel");
  result_screen::listen(*this, GameoverPanel, {&WorldEvents::of(engine()).LevelFailed}, [this] { GameoverUI(); });
}

void GameoverScript::GameoverUI() {
  result_screen::askForAdvert(engine());
  GameoverAd();
}

// Opens the panel without asking for an advert; GameoverUI asks first and then comes here.
void GameoverScript::GameoverAd() { result_screen::show(*this, GameoverPanel); }

void GameoverScript::Restart() { level_exit::Restart(*this, level_exit::kGameover, *GameoverPanel.get()); }

void GameoverScript::Home() { level_exit::Home(*this, level_exit::kGameover, *GameoverPanel.get()); }

void GameoverScript::Level() { level_exit::Level(*this, level_exit::kGameover, *GameoverPanel.get()); }
