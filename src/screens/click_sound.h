#pragma once
#include "audio/audio_manager.h"
#include "platform/engine.h"

// The interface click every button plays; silent without an audio manager.
inline void playClickSound(eng::Engine& engine) {
  if (auto* audio = Quorvane::AudioManager::Singleton(engine)) audio->PlayClickSound();
}
