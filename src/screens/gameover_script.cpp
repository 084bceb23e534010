#include "screens/gameover_script.h"

#include "platform/engine.h"
#include "platform/setup_error.h"
#include "screens/result_screen.h"

void GameoverScript::awake() {
  Instance = this;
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
