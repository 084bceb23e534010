#pragma once
// Sounds that must outlive what caused them, on temporary sources of its own,
// and music on its own source.
#include <vector>

#include "platform/audio.h"
#include "world/foundation.h"

class AudioControllerVorrel : public SingletonVorrel<AudioControllerVorrel> {
  ENG_COMPONENT(AudioControllerVorrel, SingletonVorrel<AudioControllerVorrel>)
  std::vector<eng::Ref<eng::AudioSource>> _independentAudioSources;

  void PlayIndependentSFX(const eng::SoundClipRef& music, bool loop);
  void PlayMusic(const eng::SoundClipRef& music, bool loop);
  bool IsPlayingMusic(const eng::SoundClipRef& music) const;
  void StopMusic();
  void update() override;

 private:
  eng::AudioSource& musicSource();
};
