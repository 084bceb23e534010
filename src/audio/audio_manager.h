#pragma once
// The interface click and the slingshot's stretch and launch sounds, each on one
// of two sources, so a new sound on a source cuts off the one before.
#include "platform/audio.h"
#include "platform/reflection.h"
#include "world/foundation.h"

namespace Quorvane {

class AudioManager : public eng::Component {
  ENG_COMPONENT(AudioManager, eng::Component)
  static AudioManager* Singleton(eng::Engine& engine) { return registeredInstance<AudioManager>(engine).get(); }

  eng::Ref<eng::AudioSource> m_SoundAudioSource;
  eng::Ref<eng::AudioSource> m_Lounch;
  eng::SoundClipRef m_MusicClip, m_LaunchSound, m_SlingSound, m_GameOverSound, m_PlaneBuySound, m_PopupSound,
      m_DimondSounds, m_ShieldSound, m_BoosterSounds, m_LandingSounds, m_ButtonClickSound;

  void awake() override { registeredInstance<AudioManager>(engine()) = this; }

  void PlaySoundOn(eng::AudioSource* audio, const eng::SoundClipRef& clip);
  void PlayClickSound() { PlaySoundOn(m_SoundAudioSource.get(), m_ButtonClickSound); }
  void Slingsound() { PlaySoundOn(m_Lounch.get(), m_SlingSound); }
  void changePossound() { PlaySoundOn(m_Lounch.get(), m_LaunchSound); }
  void Popupsound() { PlaySoundOn(m_SoundAudioSource.get(), m_PopupSound); }
  void Gameoversound() { PlaySoundOn(m_SoundAudioSource.get(), m_GameOverSound); }
  void PlaneBuysound() { PlaySoundOn(m_SoundAudioSource.get(), m_PlaneBuySound); }
  void Dimondsound() { PlaySoundOn(m_SoundAudioSource.get(), m_DimondSounds); }
  void Shieldsound() { PlaySoundOn(m_SoundAudioSource.get(), m_ShieldSound); }
  void Boostersound() { PlaySoundOn(m_SoundAudioSource.get(), m_BoosterSounds); }
  void Landingsound() { PlaySoundOn(m_SoundAudioSource.get(), m_LandingSounds); }
  // Not gated by the sound switch.
  void PlaySoundAt(const eng::SoundClipRef& clip, eng::Vec3 position, float volume);

  static void describe(eng::ClassBuilder<AudioManager>& b);
};

}  // namespace Quorvane
