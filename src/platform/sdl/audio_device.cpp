#include "platform/sdl/audio_device.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "platform/log.h"
#include "platform/math.h"

namespace eng {
namespace {

constexpr int kFirstChannels = 16;
// Past this many overlapping sounds the newest stay silent rather than growing without bound.
constexpr int kMostChannels = 256;

int mixVolume(float volume) { return static_cast<int>(std::lround(clamp01(volume) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(Log& log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.line(std::string("audio: no sound system (") + SDL_GetError() + "); sounds are silent");
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log.line(std::string("audio: no device (") + Mix_GetError() + "); sounds are silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  log.line(std::string("audio: playing through ") + SDL_GetCurrentAudioDriver());
  return std::unique_ptr<AudioDevice>(new AudioDevice(log));
}

AudioDevice::AudioDevice(Log& log)
    : log_(log), serials_(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels))) {}

AudioDevice::~AudioDevice() {
  Mix_HaltChannel(-1);
  chunks_.clear();  // chunks must go while the device they were decoded for is open
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioDevice::chunk(const std::filesystem::path& file) {
  auto it = chunks_.find(file);
  if (it == chunks_.end()) {
    Chunk c(Mix_LoadWAV(file.string().c_str()));
    if (!c) log_.line("audio: cannot decode " + file.string() + " (" + Mix_GetError() + "); it is silent");
    it = chunks_.emplace(file, std::move(c)).first;
  }
  return it->second.get();
}

int AudioDevice::freeChannel() {
  int channel = Mix_GroupAvailable(-1);
  const int count = static_cast<int>(serials_.size());
  if (channel < 0 && count < kMostChannels) {
    serials_.resize(static_cast<std::size_t>(Mix_AllocateChannels(count * 2)));
    channel = Mix_GroupAvailable(-1);
  }
  return channel;
}

AudioDevice::Handle AudioDevice::play(const std::filesystem::path& file, bool loop, float volume) {
  Mix_Chunk* c = chunk(file);
  const int channel = c ? freeChannel() : -1;
  if (channel < 0) return {};
  // The volume is set first so the sound's opening samples are not heard too loud.
  Mix_Volume(channel, mixVolume(volume));
  if (Mix_PlayChannel(channel, c, loop ? -1 : 0) < 0) return {};
  if (paused_) Mix_Pause(channel);
  Handle h{channel, ++lastSerial_};
  serials_[static_cast<std::size_t>(channel)] = h.serial;
  return h;
}

bool AudioDevice::owns(Handle h) const {
  return h.channel >= 0 && serials_[static_cast<std::size_t>(h.channel)] == h.serial;
}

void AudioDevice::stop(Handle h) {
  if (owns(h)) Mix_HaltChannel(h.channel);
}

void AudioDevice::setVolume(Handle h, float volume) {
  if (owns(h)) Mix_Volume(h.channel, mixVolume(volume));
}

void AudioDevice::setPaused(bool paused) {
  paused_ = paused;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

}  // namespace eng
