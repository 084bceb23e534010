#include "screens/pause_script.h"

#include "audio/sound_manager.h"
#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/setup_error.h"
#include "screens/click_sound.h"

void PauseScript::describe(eng::ClassBuilder<PauseScript>& b) {
  b.field("PausePanel", &PauseScript::PausePanel)
      .field("SoundButton", &PauseScript::SoundButton)
      .op("PauseUI", &PauseScript::PauseUI)
      .op("Resume", &PauseScript::Resume);
}

void PauseScript::awake() {
  Instance = this;
  eng::requireField(*this, PausePanel, "PausePanel");
}

void PauseScript::PauseUI() {
  PausePanel->setActive(true);
  if (eng::GameObject* icons = SoundButton.get(); icons && icons->childCount() >= 2) {
    const bool on = SoundManager::IsOn();
    icons->child(0).setActive(on);
    icons->child(1).setActive(!on);
  }
  engine().time().setTimeScale(0);
}

void PauseScript::Resume() {
  playClickSound();
  PausePanel->setActive(false);
  engine().time().setTimeScale(1);
}
