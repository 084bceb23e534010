#include "audio/audio_controller.h"

#include "audio/sound_manager.h"

void AudioControllerVorrel::PlayIndependentSFX(const eng::SoundClipRef& music, bool loop) {
  if (!SoundManager::IsOn(engine())) return;
  eng::AudioSource& source = idleSource();
  source.clip = music;
  source.loop = loop;
  source.Play();
  _independentAudioSources.emplace_back(&source);
}

void AudioControllerVorrel::awake() {
  Instance(engine());  // takes its slot now: the first piece to die would make it, on the heap
  _independentAudioSources.reserve(kRoomForSounds);
  _idleAudioSources.reserve(kRoomForSounds);
  // A few parked already, so that the first deaths of a level make no objects.
  for (std::size_t i = 0; i < kSourcesParkedAhead; ++i) park(newSource());
}

eng::AudioSource& AudioControllerVorrel::idleSource() {
  while (!_idleAudioSources.empty()) {
    eng::Ref<eng::AudioSource> parked = _idleAudioSources.back();
    _idleAudioSources.pop_back();
    if (eng::AudioSource* source = parked.get()) {
      source->gameObject().setActive(true);
      return *source;
    }
  }
  return newSource();
}

eng::AudioSource& AudioControllerVorrel::newSource() {
  eng::GameObject& holder = engine().scene().createObject("IndependentSFX", &gameObject());
  auto& source = holder.addComponent<eng::AudioSource>();
  source.playOnAwake = false;  // a parked source woken for a new sound must not replay its last
  return source;
}

void AudioControllerVorrel::park(eng::AudioSource& source) {
  source.gameObject().setActive(false);
  _idleAudioSources.emplace_back(&source);
}

void AudioControllerVorrel::update() {
  // The index moves on after a removal too: the entry that slid into the gap
  // is looked at next frame.
  for (std::size_t i = 0; i < _independentAudioSources.size(); ++i) {
    eng::AudioSource* source = _independentAudioSources[i].get();
    if (!source || !source->isPlaying()) {
      if (source) park(*source);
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
