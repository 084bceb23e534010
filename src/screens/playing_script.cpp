/*
 * Opens the in-game interface and has the world start the level. PlayUI switches the panels on
 * before calling the world, and the world's BlackOverlay event shows the black panel until a later
 * fixedUpdate hides it.
 */
#include "screens/playing_script.h"

#include "platform/class_builder.h"
#include "platform/engine.h"
#include "screens/click_sound.h"
#include "screens/gameover_script.h"
#include "screens/level_complete_script.h"
#include "screens/pause_script.h"
#include "screens/screen_instance.h"
#include "world/game_world.h"
#include "world/world_events.h"

void PlayingScript::describe(eng::ClassBuilder<PlayingScript>& b) {
  b.field("PlayingPanel", &PlayingScript::PlayingPanel)
      .field("GameController", &PlayingScript::GameController)
      .field("blackPanel", &PlayingScript::blackPanel)
      .op("PlayUI", &PlayingScript::PlayUI)
      .op("Pause", &PlayingScript::Pause);
}

void PlayingScript::awake() {
  Instance(engine()) = this;
  // All three panels are used unchecked later, PlayingPanel and GameController in PlayUI and
  // blackPanel in the event handler too.
  eng::requireField(*this, PlayingPanel, "PlayingPanel");
  eng::requireField(*this, GameController, "GameController");
  eng::requireField(*this, blackPanel, "blackPanel");
  WorldEvents::of(engine()).BlackOverlay.subscribe(*this, [this] { blackPanel->setActive(true); });
}

// Hides the overlay at every fixed step, so showing it lasts no longer than the wait for the next
// one.
void PlayingScript::fixedUpdate() {
  if (PlayingScript* p = Instance(engine()).get())
    if (eng::GameObject* panel = p->blackPanel.get()) panel->setActive(false);
}

void PlayingScript::PlayUI(int) {
  PlayingPanel->setActive(true);
  GameController->setActive(true);
  // The screens the world's outcomes open: without them no level can run.
  screenInstance(GameoverScript::Instance(engine()));
  // Both lookups discard their result and stand before the world call on purpose.
  screenInstance(LevelCompleteScript::Instance(engine()));
  GameWorldVorrel::Instance(engine()).TivGameWordUI();
  blackPanel->setActive(false);
}

void PlayingScript::Pause() {
  playClickSound(engine());
  screenInstance(PauseScript::Instance(engine())).PauseUI();
}
