#include "screens/level_complete_script.h"

#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/widgets.h"
#include "presentation/hud.h"
#include "presentation/label.h"
#include "screens/result_screen.h"
#include "world/world_events.h"

void LevelCompleteScript::describe(eng::ClassBuilder<LevelCompleteScript>& b) {
  using L = LevelCompleteScript;
  b.field("LevelCompletePanel", &L::LevelCompletePanel)
      .field("Star", &L::Star)
      .field("Score", &L::Score)
      .field("StarFill", &L::StarFill)
      .field("NextButton", &L::NextButton)
      .op("LevelcompleteUI", &L::LevelcompleteUI)
      .op("LevelCompleteAd", &L::LevelCompleteAd);
}

void LevelCompleteScript::awake() {
  Instance = this;
  WorldEvents& events = WorldEvents::of(engine());
  events.LevelSetUp.subscribe(*this, [this] { result_screen::close(LevelCompletePanel); });
  events.LevelCleared.subscribe(*this, [this] { LevelcompleteUI(); });
  events.LevelGivenUp.subscribe(*this, [this] { LevelcompleteUI(); });
}

void LevelCompleteScript::LevelcompleteUI() {
  result_screen::askForAdvert(engine());
  LevelCompleteAd();
}

void LevelCompleteScript::LevelCompleteAd() {
  if (eng::GameObject* score = Score.get())
    if (eng::Text* label = labelOf(*score)) label->text = std::to_string(HUD::Instance().GetScore());
  LevelCompletePanel->setActive(true);
  result_screen::clear(*LevelCompletePanel.get());
  StartCoroutine(result_screen::darken(LevelCompletePanel));
}
