/*
 * Asks for an advert, then shows the level-complete panel with the HUD's score and starts the
 * coroutine that darkens it.
 */
#include "screens/level_complete_script.h"

#include "platform/engine.h"
#include "platform/widgets.h"
#include "presentation/hud.h"
#include "presentation/label.h"
#include "screens/result_screen.h"

void LevelCompleteScript::LevelcompleteUI() {
  result_screen::askForAdvert(engine());
  LevelCompleteAd();
}

void LevelCompleteScript::LevelCompleteAd() {
  // A missing score object or label only leaves the number out; the panel still opens.
  if (eng::GameObject* score = Score.get())
    if (eng::Text* label = labelOf(*score)) label->text = std::to_string(HUD::Instance().GetScore());
  LevelCompletePanel->setActive(true);
  result_screen::clear(*LevelCompletePanel.get());
  StartCoroutine(result_screen::darken(LevelCompletePanel));
}
