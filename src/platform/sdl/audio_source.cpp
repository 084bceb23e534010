/*
 * Plays clips for a game object through the Audio module, which is looked up at each use and must
 * be installed before a sound is played. One voice holds the main clip, with 0 for none, and a
 * fixed number of slots hold one-shots, packed into the first oneShotCount_ places. Disabling the
 * source stops both kinds.
 */
#include <stdexcept>

#include <algorithm>

#include "platform/audio.h"
#include "platform/class_builder.h"
#include "platform/scene.h"

namespace eng {
namespace {

// Removes its object once the sound it was made for has ended.
class RemoveWhenSilent : public Component {
  ENG_COMPONENT(RemoveWhenSilent, Component)
  void update() override {
    const auto* source = gameObject().getComponent<AudioSource>();
    // While audio is paused its clock stands still, so the sound still counts as playing and the
    // object stays.
    if (!source || !source->isPlaying()) gameObject().destroy();
  }
};

}  // namespace

void AudioSource::describe(ClassBuilder<AudioSource>& b) {
  b.field("clip", &AudioSource::clip)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("volume", &AudioSource::volume_);
}

Audio& AudioSource::audio() const {
  Audio* a = engine().module<Audio>();
  if (!a) throw std::logic_error("AudioSource needs the Audio module: call installAudio first");
  return *a;
}

void AudioSource::setVolume(float volume) {
  volume_ = volume;
  // Only the main voice follows the change; one-shots keep the volume they started with.
  if (voice_) audio().setVolume(voice_, volume);
}

void AudioSource::Play() {
  if (!clip) return;
  Audio& a = audio();
  // Playing again restarts the clip instead of layering it. A voice that has already ended is no
  // longer found, so stopping it does nothing.
  a.stop(voice_);
  voice_ = a.play(*clip, loop, volume_);
}

void AudioSource::Stop() {
  // A source that never played must not need the module, as when a scene without sound closes.
  if (!voice_ && oneShotCount_ == 0) return;
  Audio& a = audio();
  a.stop(voice_);
  voice_ = 0;
  for (std::size_t i = 0; i < oneShotCount_; ++i) a.stop(oneShots_[i]);
  oneShotCount_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && audio().isPlaying(voice_); }

void AudioSource::PlayOneShot(SoundClipRef oneShot, float volumeScale) {
  if (!oneShot) return;
  Audio& a = audio();
  const auto sounding = oneShots_.begin() + static_cast<std::ptrdiff_t>(oneShotCount_);
  // Ended voices are squeezed out with the order kept, so the front slot is the oldest one-shot.
  oneShotCount_ = static_cast<std::size_t>(
      std::remove_if(oneShots_.begin(), sounding, [&a](Audio::Voice v) { return !a.isPlaying(v); }) -
      oneShots_.begin());
  // Still full after the sweep: the oldest gives way, and the shift frees the last slot for the
  // new sound.
  if (oneShotCount_ == oneShots_.size()) {
    a.stop(oneShots_.front());
    std::shift_left(oneShots_.begin(), oneShots_.end(), 1);
    --oneShotCount_;
  }
  oneShots_[oneShotCount_++] = a.play(*oneShot, false, volume_ * volumeScale);
}

void AudioSource::onEnable() {
  if (playOnAwake) Play();
}

void AudioSource::onDisable() { Stop(); }

void PlayClipAtPoint(Engine& engine, SoundClipRef clip, Vec3 position, float volume) {
  if (!clip) return;
  GameObject& obj = engine.scene().createObject("Sound at point");
  obj.setPosition(position);
  auto& source = obj.addComponent<AudioSource>();
  source.clip = std::move(clip);
  // Nothing plays yet, so this only stores the volume that Play then passes on.
  source.setVolume(volume);
  source.Play();
  obj.addComponent<RemoveWhenSilent>();
}

void registerAudioComponents(ClassRegistry& classes) { classes.add<AudioSource>(); }

}  // namespace eng
