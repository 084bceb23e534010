/*
 * Registers itself as the engine's sound switch and plays the level-start clips when that event
 * fires.
 */
#include "audio/sound_manager.h"

#include "platform/class_builder.h"
#include "world/game_world.h"
#include "world/world_events.h"

void SoundManager::describe(eng::ClassBuilder<SoundManager>& b) {
  b.field("AudioPrefab", &SoundManager::AudioPrefab)
      .field("isSoundH", &SoundManager::isSoundH)
      .field("isMusicH", &SoundManager::isMusicH)
      .field("MusicPrefab", &SoundManager::MusicPrefab);
}

void SoundManager::awake() {
  Instance(engine()) = this;
  WorldEvents::of(engine()).LevelStartSounds.subscribe(*this, [this] {
    // Asked at each event, not at subscription, so a later switch change counts.
    if (IsOn(engine())) GameWorldVorrel::Instance(engine()).PlayLevelStartClips();
  });
}
