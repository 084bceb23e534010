#include "screens/back_key.h"

#include "platform/application.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "screens/gameover_script.h"
#include "screens/home_script.h"
#include "screens/level_complete_script.h"
#include "screens/level_grid.h"
#include "screens/loading_script.h"
#include "screens/map_screen.h"
#include "screens/pause_script.h"
#include "screens/playing_script.h"

namespace {

template <class Screen, class Owner>
bool shown(const eng::Ref<Screen>& screen, eng::Ref<eng::GameObject> Owner::*panel) {
  const Screen* s = screen.get();
  const eng::GameObject* p = s ? (s->*panel).get() : nullptr;
  return p && p->activeInHierarchy();
}

// In a level with no other screen over it. Not while the level loads: time stands
// still under a pause, and the load with it, while the overlay takes the presses.
bool playing() {
  return shown(PlayingScript::Instance, &PlayingScript::PlayingPanel) &&
         !shown(LoadingScript::Instance, &LoadingOverlay::LoadPanel) &&
         !shown(PauseScript::Instance, &PauseScript::PausePanel) &&
         !shown(LevelCompleteScript::Instance, &LevelCompleteScript::LevelCompletePanel) &&
         !shown(GameoverScript::Instance, &GameoverScript::GameoverPanel);
}

}  // namespace

void BackKeyScript::awake() {
  if (auto* app = engine().module<eng::Application>()) app->setHandlesBack(true);
}

void BackKeyScript::update() {
  auto* app = engine().module<eng::Application>();
  if (app && !app->isFocused() && playing()) PlayingScript::Instance->Pause();
  if (auto* input = engine().module<eng::Input>(); input && input->backPressed()) Back();
}

void BackKeyScript::Back() {
  if (shown(HomeScript::Instance, &HomeScript::QuitPanel)) return HomeScript::Instance->QuitNo();
  if (shown(HomeScript::Instance, &HomeScript::ResetPanel)) return HomeScript::Instance->ResetNo();
  if (shown(PauseScript::Instance, &PauseScript::PausePanel)) return PauseScript::Instance->Resume();
  if (shown(LevelCompleteScript::Instance, &LevelCompleteScript::LevelCompletePanel))
    return LevelCompleteScript::Instance->Home();
  if (shown(GameoverScript::Instance, &GameoverScript::GameoverPanel)) return GameoverScript::Instance->Home();
  if (shown(NewParentScript::Instance, &NewParentScript::NewParentPanel)) return NewParentScript::Instance->Back();
  if (shown(NewLevelScript::Instance, &NewLevelScript::NewlevelPanel)) return NewLevelScript::Instance->Back();
  if (playing()) return PlayingScript::Instance->Pause();
  if (shown(HomeScript::Instance, &HomeScript::HomePanel)) HomeScript::Instance->AskQuit();
}
