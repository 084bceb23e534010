#include "screens/playing_script.h"

#include "platform/setup_error.h"
#include "presentation/hud.h"
#include "world/game_world.h"

void PlayingScript::awake() {
  Instance = this;
  eng::requireField(*this, PlayingPanel, "PlayingPanel");
  eng::requireField(*this, GameController, "GameController");
  eng::requireField(*this, blackPanel, "blackPanel");
}

void PlayingScript::fixedUpdate() {
  if (PlayingScript* p = Instance.get())
    if (eng::GameObject* panel = p->blackPanel.get()) panel->setActive(false);
}

void PlayingScript::PlayUI(int) {
  PlayingPanel->setActive(true);
  GameController->setActive(true);
  HUD::Instance().ResetScore();
  GameWorldVorrel::Instance().TivGameWordUI();
  blackPanel->setActive(false);
}
