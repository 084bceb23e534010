/*
 * Opens the pause panel, stops game time, and either resumes play or leaves the level. PauseUI and
 * Resume are a pair around the time scale, while Restart, Home and Level pass the panel to
 * level_exit, marked with kPause.
 */
#include "screens/pause_script.h"

#include "audio/sound_manager.h"
#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/setup_error.h"
#include "screens/click_sound.h"
#include "screens/level_exit.h"
#include "screens/sound_switch.h"

void PauseScript::describe(eng::ClassBuilder<PauseScript>& b) {
  b.field("PausePanel", &PauseScript::PausePanel)
      .field("SoundButton", &PauseScript::SoundButton)
      .op("PauseUI", &PauseScript::PauseUI)
      .op("Resume", &PauseScript::Resume)
      .op("Sound", &PauseScript::Sound)
      .op("Restart", &PauseScript::Restart)
      .op("Home", &PauseScript::Home)
      .op("Level", &PauseScript::Level);
}

void PauseScript::awake() {
  Instance(engine()) = this;
  // The methods below dereference PausePanel without a check of their own.
  eng::requireField(*this, PausePanel, "PausePanel");
}

void PauseScript::PauseUI() {
  PausePanel->setActive(true);
  // The sound state belongs to SoundManager, so the icons are brought into line with it at each
  // opening.
  sound_switch::showIcons(SoundButton.get(), SoundManager::IsOn(engine()));
  engine().time().setTimeScale(0);
}

void PauseScript::Resume() {
  playClickSound(engine());
  PausePanel->setActive(false);
  // Sets normal speed outright; a different scale in force before the pause is not restored.
  engine().time().setTimeScale(1);
}

void PauseScript::Sound() { sound_switch::Sound(engine(), SoundButton.get()); }

void PauseScript::Restart() { level_exit::Restart(*this, level_exit::kPause, *PausePanel.get()); }

void PauseScript::Home() { level_exit::Home(*this, level_exit::kPause, *PausePanel.get()); }

void PauseScript::Level() { level_exit::Level(*this, level_exit::kPause, *PausePanel.get()); }
