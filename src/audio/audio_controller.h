#pragma once
// Sounds that must outlive what caused them, on sources of its own, and music on
// its own source. A source whose sound has ended is kept, switched off, for the next
// such sound: pieces die by the dozen in play, and each new source would be a new
// object on the heap.
#include <vector>

#include "platform/audio.h"
#include "world/foundation.h"

class AudioControllerVorrel : public SingletonVorrel<AudioControllerVorrel> {
  ENG_COMPONENT(AudioControllerVorrel, SingletonVorrel<AudioControllerVorrel>)
  // The sources sounding.
  std::vector<eng::Ref<eng::AudioSource>> _independentAudioSources;

  void PlayIndependentSFX(const eng::SoundClipRef& music, bool loop);
  void PlayMusic(const eng::SoundClipRef& music, bool loop);
  bool IsPlayingMusic(const eng::SoundClipRef& music) const;
  void StopMusic();
  void awake() override;
  void update() override;

 private:
  static constexpr std::size_t kRoomForSounds = 32;
  static constexpr std::size_t kSourcesParkedAhead = 8;

  eng::AudioSource& musicSource();
  eng::AudioSource& idleSource();
  eng::AudioSource& newSource();
  void park(eng::AudioSource& source);

  std::vector<eng::Ref<eng::AudioSource>> _idleAudioSources;
};
