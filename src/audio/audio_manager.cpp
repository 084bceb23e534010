/*
 * Binds the audio fields and sound methods to text names and holds the two ways of playing a clip.
 * The header's short sound methods go through PlaySoundOn with one of two sources, and it starts a
 * clip only while SoundManager says sound is on. PlaySoundAt takes no source and hands its clip to
 * the engine.
 */
#include "audio/audio_manager.h"

#include "audio/sound_manager.h"
#include "platform/class_builder.h"
#include "platform/engine.h"

namespace Quorvane {

void AudioManager::describe(eng::ClassBuilder<AudioManager>& b) {
  using A = AudioManager;
  b.field("m_SoundAudioSource", &A::m_SoundAudioSource)
      .field("m_Lounch", &A::m_Lounch)
      .field("m_MusicClip", &A::m_MusicClip)
      .field("m_LaunchSound", &A::m_LaunchSound)
      .field("m_SlingSound", &A::m_SlingSound)
      .field("m_GameOverSound", &A::m_GameOverSound)
      .field("m_PlaneBuySound", &A::m_PlaneBuySound)
      .field("m_PopupSound", &A::m_PopupSound)
      .field("m_DimondSounds", &A::m_DimondSounds)
      .field("m_ShieldSound", &A::m_ShieldSound)
      .field("m_BoosterSounds", &A::m_BoosterSounds)
      .field("m_LandingSounds", &A::m_LandingSounds)
      .field("m_ButtonClickSound", &A::m_ButtonClickSound)
      .op("PlayClickSound", &A::PlayClickSound)
      .op("Slingsound", &A::Slingsound)
      .op("changePossound", &A::changePossound)
      .op("Popupsound", &A::Popupsound)
      .op("Gameoversound", &A::Gameoversound)
      .op("PlaneBuysound", &A::PlaneBuysound)
      .op("Dimondsound", &A::Dimondsound)
      .op("Shieldsound", &A::Shieldsound)
      .op("Boostersound", &A::Boostersound)
      .op("Landingsound", &A::Landingsound);
}

void AudioManager::PlaySoundOn(eng::AudioSource* audio, const eng::SoundClipRef& clip) {
  // The switch is read only as a sound starts, so nothing here cuts one already playing when it
  // goes off; a null source is skipped.
  if (!SoundManager::IsOn(engine()) || !audio) return;
  audio->clip = clip;
  audio->Play();
}

void AudioManager::PlaySoundAt(const eng::SoundClipRef& clip, eng::Vec3 position, float volume) {
  eng::PlayClipAtPoint(engine(), clip, position, volume);
}

}  // namespace Quorvane
