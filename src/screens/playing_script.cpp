#include "screens/playing_script.h"

#include <stdexcept>
#include <string>

#include "platform/class_builder.h"
#include "presentation/hud.h"
#include "screens/gameover_script.h"
#include "screens/level_complete_script.h"
#include "world/game_world.h"
#include "world/world_events.h"

namespace {
// A screen the world's outcomes open; a scene without it cannot run a level.
template <class Screen>
void requireScreen(const eng::Ref<Screen>& instance) {
  if (!instance) throw std::runtime_error(std::string("the level needs a ") + Screen::kClassName + " in the scene");
}
}  // namespace

void PlayingScript::describe(eng::ClassBuilder<PlayingScript>& b) {
  b.field("PlayingPanel", &PlayingScript::PlayingPanel)
      .field("GameController", &PlayingScript::GameController)
      .field("blackPanel", &PlayingScript::blackPanel)
      .op("PlayUI", &PlayingScript::PlayUI);
}

void PlayingScript::awake() {
  Instance = this;
  WorldEvents::of(engine()).BlackOverlay.subscribe(*this, [this] { blackPanel->setActive(true); });
}

void PlayingScript::fixedUpdate() {
  if (PlayingScript* p = Instance.get())
    if (eng::GameObject* panel = p->blackPanel.get()) panel->setActive(false);
}

void PlayingScript::PlayUI(int) {
  PlayingPanel->setActive(true);
  GameController->setActive(true);
  HUD::Instance().ResetScore();
  requireScreen(GameoverScript::Instance);
  requireScreen(LevelCompleteScript::Instance);
  GameWorldVorrel::Instance().TivGameWordUI();
  blackPanel->setActive(false);
}
