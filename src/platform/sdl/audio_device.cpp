#include "platform/sdl/audio_device.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "platform/log.h"
#include "platform/math.h"
#include "platform/sdl/audio_headroom.h"

namespace eng {
namespace {

constexpr int kFirstChannels = 16;
// Past this many overlapping sounds the newest stay silent rather than growing without bound.
constexpr int kMostChannels = 256;

// Rounded down, so the volumes heard never add up past the ceiling.
int mixVolume(float volume) { return static_cast<int>(std::floor(clamp01(volume) * MIX_MAX_VOLUME)); }

float chunkPeak(const Mix_Chunk& c) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // Another sample format is taken at full scale: never quieter than it is.
  if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS) return 1;
  return peakOf(std::span{reinterpret_cast<const std::int16_t*>(c.abuf), c.alen / sizeof(std::int16_t)});
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(Log& log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.line(std::string("audio: no sound system (") + SDL_GetError() + "); sounds are silent");
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log.line(std::string("audio: no device (") + Mix_GetError() + "); sounds are silent");
    // Not shut here: closing SDL's ALSA driver waits out its device watcher's 100 ms
    // nap, which would hold up the first frame; SDL_Quit lets it go at the end.
    return nullptr;
  }
  log.line(std::string("audio: playing through ") + SDL_GetCurrentAudioDriver());
  return std::unique_ptr<AudioDevice>(new AudioDevice(log));
}

AudioDevice::AudioDevice(Log& log)
    : log_(log), channels_(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels))) {}

AudioDevice::~AudioDevice() {
  Mix_HaltChannel(-1);
  chunks_.clear();  // chunks must go while the device they were decoded for is open
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const AudioDevice::Decoded& AudioDevice::chunk(const std::filesystem::path& file) {
  auto it = chunks_.find(file);
  if (it == chunks_.end()) {
    Chunk c(Mix_LoadWAV(file.string().c_str()));
    if (!c) log_.line("audio: cannot decode " + file.string() + " (" + Mix_GetError() + "); it is silent");
    const float peak = c ? chunkPeak(*c) : 1;
    it = chunks_.emplace(file, Decoded{std::move(c), peak}).first;
  }
  return it->second;
}

int AudioDevice::freeChannel() {
  int channel = Mix_GroupAvailable(-1);
  const int count = static_cast<int>(channels_.size());
  if (channel < 0 && count < kMostChannels) {
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(count * 2)));
    channel = Mix_GroupAvailable(-1);
  }
  return channel;
}

AudioDevice::Handle AudioDevice::play(const std::filesystem::path& file, bool loop, float volume) {
  const Decoded& c = chunk(file);
  const int channel = c.chunk ? freeChannel() : -1;
  if (channel < 0) return {};
  Handle h{channel, ++lastSerial_};
  channels_[static_cast<std::size_t>(channel)] = {h.serial, volume, c.peak};
  // The volume is set first so the sound's opening samples are not heard too loud.
  balance(channel);
  applyVolume(channel);
  if (Mix_PlayChannel(channel, c.chunk.get(), loop ? -1 : 0) < 0) return {};
  if (paused_) Mix_Pause(channel);
  return h;
}

bool AudioDevice::owns(Handle h) const {
  return h.channel >= 0 && channels_[static_cast<std::size_t>(h.channel)].serial == h.serial;
}

void AudioDevice::applyVolume(int channel) const {
  Mix_Volume(channel, mixVolume(channels_[static_cast<std::size_t>(channel)].volume * gain_));
}

void AudioDevice::balance(int starting) {
  const int count = static_cast<int>(channels_.size());
  float summed = 0;
  for (int ch = 0; ch < count; ++ch) {
    const ChannelUse& use = channels_[static_cast<std::size_t>(ch)];
    if (ch == starting || Mix_Playing(ch)) summed += use.peak * clamp01(use.volume);
  }
  const float gain = headroomGain(summed);
  if (gain == gain_) return;
  gain_ = gain;
  for (int ch = 0; ch < count; ++ch)
    if (ch != starting && Mix_Playing(ch)) applyVolume(ch);
}

void AudioDevice::stop(Handle h) {
  if (owns(h)) Mix_HaltChannel(h.channel);
}

void AudioDevice::setVolume(Handle h, float volume) {
  if (!owns(h)) return;
  channels_[static_cast<std::size_t>(h.channel)].volume = volume;
  balance(-1);
  applyVolume(h.channel);
}

void AudioDevice::setPaused(bool paused) {
  paused_ = paused;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

}  // namespace eng
