/*
 * Sends a back press to the screen that is showing, and pauses the level when the application
 * loses focus. Back() tests the panels in a fixed order and acts on the first one shown, so a
 * single press has a single effect.
 */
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

// A missing screen, a missing panel and a panel hidden by itself or by a parent all count as not
// shown. A true result therefore also proves that the screen's instance exists, which Back()
// relies on when it calls through it.
template <class Screen, class Owner>
bool shown(const eng::Ref<Screen>& screen, eng::Ref<eng::GameObject> Owner::*panel) {
  const Screen* s = screen.get();
  const eng::GameObject* p = s ? (s->*panel).get() : nullptr;
  return p && p->activeInHierarchy();
}

// In a level with no other screen over it. Not while the level loads: time stands
// still under a pause, and the load with it, while the overlay takes the presses.
bool playing(eng::Engine& engine) {
  return shown(PlayingScript::Instance(engine), &PlayingScript::PlayingPanel) &&
         !shown(LoadingScript::Instance(engine), &LoadingOverlay::LoadPanel) &&
         !shown(PauseScript::Instance(engine), &PauseScript::PausePanel) &&
         !shown(LevelCompleteScript::Instance(engine), &LevelCompleteScript::LevelCompletePanel) &&
         !shown(GameoverScript::Instance(engine), &GameoverScript::GameoverPanel);
}

}  // namespace

void BackKeyScript::awake() {
  if (auto* app = engine().module<eng::Application>()) app->setHandlesBack(true);
}

void BackKeyScript::update() {
  auto* app = engine().module<eng::Application>();
  // This is tested every frame without focus, but playing() is false as soon as the pause panel
  // shows, so the pause is not repeated.
  if (app && !app->isFocused() && playing(engine())) PlayingScript::Instance(engine())->Pause();
  if (auto* input = engine().module<eng::Input>(); input && input->backPressed()) Back();
}

// Dialogs and panels that can lie over another screen come before it: the quit and reset questions
// are answered with no before the home panel is considered, and the pause and result panels are
// handled before the level itself. While a level loads, playing() is false, so the press does not
// pause it.
void BackKeyScript::Back() {
  if (shown(HomeScript::Instance(engine()), &HomeScript::QuitPanel)) return HomeScript::Instance(engine())->QuitNo();
  if (shown(HomeScript::Instance(engine()), &HomeScript::ResetPanel)) return HomeScript::Instance(engine())->ResetNo();
  if (shown(PauseScript::Instance(engine()), &PauseScript::PausePanel))
    return PauseScript::Instance(engine())->Resume();
  if (shown(LevelCompleteScript::Instance(engine()), &LevelCompleteScript::LevelCompletePanel))
    return LevelCompleteScript::Instance(engine())->Home();
  if (shown(GameoverScript::Instance(engine()), &GameoverScript::GameoverPanel))
    return GameoverScript::Instance(engine())->Home();
  if (shown(NewParentScript::Instance(engine()), &NewParentScript::NewParentPanel))
    return NewParentScript::Instance(engine())->Back();
  if (shown(NewLevelScript::Instance(engine()), &NewLevelScript::NewlevelPanel))
    return NewLevelScript::Instance(engine())->Back();
  if (playing(engine())) return PlayingScript::Instance(engine())->Pause();
  if (shown(HomeScript::Instance(engine()), &HomeScript::HomePanel)) HomeScript::Instance(engine())->AskQuit();
}
