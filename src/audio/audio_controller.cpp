#include "audio/audio_controller.h"

#include "audio/sound_manager.h"

void AudioControllerVorrel::PlayIndependentSFX(const eng::SoundClipRef& music, bool loop) {
  if (!SoundManager::IsOn(engine())) return;
  eng::GameObject& holder = engine().scene().createObject("IndependentSFX", &gameObject());
  auto& source = holder.addComponent<eng::AudioSource>();
  source.clip = music;
  source.loop = loop;
  source.Play();
  _independentAudioSources.emplace_back(&source);
}

void AudioControllerVorrel::update() {
  // The index moves on after a removal too: the entry that slid into the gap
  // is looked at next frame.
  for (std::size_t i = 0; i < _independentAudioSources.size(); ++i) {
    eng::AudioSource* source = _independentAudioSources[i].get();
    if (!source || !source->isPlaying()) {
      if (source) source->gameObject().destroy();
      _independentAudioSources.erase(_independentAudioSources.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

eng::AudioSource& AudioControllerVorrel::musicSource() {
  auto* source = gameObject().getComponent<eng::AudioSource>();
  return source ? *source : gameObject().addComponent<eng::AudioSource>();
}

void AudioControllerVorrel::PlayMusic(const eng::SoundClipRef& music, bool loop) {
  eng::AudioSource& source = musicSource();
  source.clip = music;
  source.loop = loop;
  source.Play();
}

bool AudioControllerVorrel::IsPlayingMusic(const eng::SoundClipRef& music) const {
  auto* source = gameObject().getComponent<eng::AudioSource>();
  return source && source->isPlaying() && source->clip == music;
}

void AudioControllerVorrel::StopMusic() {
  if (auto* source = gameObject().getComponent<eng::AudioSource>()) source->Stop();
}
