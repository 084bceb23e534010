#pragma once
#include "audio/audio_manager.h"

// The interface click every button plays; silent without an audio manager.
inline void playClickSound() {
  if (auto* audio = Quorvane::AudioManager::Singleton()) audio->PlayClickSound();
}
