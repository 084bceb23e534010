/*
 * Opens the playing screen with the score reset, and hides the black panel again at every physics
 * step.
 */
#include "screens/playing_script.h"

#include "presentation/hud.h"
#include "world/game_world.h"

void PlayingScript::fixedUpdate() {
  // Does nothing while no instance is set.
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
