#include <algorithm>

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/sdl/audio_device.h"

namespace eng {

struct Audio::Playing {
  Voice voice;
  double left;  // seconds of sound still to come; ignored when looping
  bool loop;
  AudioDevice::Handle handle;
};

Audio::Audio(Engine& engine, bool enabled) : engine_(engine) {
  playing_.reserve(64);  // a busy moment's sounds, so that play does not grow the list
  if (enabled)
    device_ = AudioDevice::open(engine.log());
  else
    engine.log().line("audio: off; sounds are silent");
}

Audio::~Audio() = default;

Audio& installAudio(Engine& engine, bool enabled) { return engine.addModule<Audio>(engine, enabled); }

void Audio::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (device_) device_->setPaused(paused);
}

Audio::Voice Audio::play(const SoundClip& clip, bool loop, float volume) {
  AudioDevice::Handle handle;
  if (device_) handle = device_->play(clip.file, loop, volume);
  playing_.push_back({++lastVoice_, clip.length, loop, handle});
  return lastVoice_;
}

const Audio::Playing* Audio::find(Voice voice) const {
  auto it = std::find_if(playing_.begin(), playing_.end(), [voice](const Playing& p) { return p.voice == voice; });
  return it == playing_.end() ? nullptr : &*it;
}

void Audio::stop(Voice voice) {
  const Playing* p = find(voice);
  if (!p) return;
  if (device_) device_->stop(p->handle);
  playing_.erase(playing_.begin() + (p - playing_.data()));
}

bool Audio::isPlaying(Voice voice) const { return find(voice) != nullptr; }

void Audio::setVolume(Voice voice, float volume) {
  const Playing* p = find(voice);
  if (p && device_) device_->setVolume(p->handle, volume);
}

void Audio::beginFrame() {
  if (paused_) return;
  if (device_) device_->balance();
  const double dt = engine_.time().unscaledDeltaTime();
  // The device lets a finished sound's channel go by itself; only the clock is kept here.
  for (Playing& p : playing_) p.left -= dt;
  std::erase_if(playing_, [](const Playing& p) { return !p.loop && p.left <= 0; });
}

}  // namespace eng
