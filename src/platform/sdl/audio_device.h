#pragma once
// The SDL_mixer side of Audio: the open device, one decoded chunk per clip file,
// channels added as more sounds overlap, and one gain over them all that keeps
// the mix from clipping.
#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace eng {

class Log;

class AudioDevice {
 public:
  // A sound on a channel; the serial tells it from a later sound on the same channel.
  struct Handle {
    int channel = -1;
    std::uint64_t serial = 0;
  };

  // Null when no device opens; the reason is logged.
  static std::unique_ptr<AudioDevice> open(Log& log);
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  // An empty handle when the file does not decode (logged once) or every channel is taken.
  Handle play(const std::filesystem::path& file, bool loop, float volume);
  void stop(Handle h);
  void setVolume(Handle h, float volume);
  void setPaused(bool paused);
  // Gives back the headroom of sounds that have ended; once a frame.
  void balance() { balance(-1); }
  float gain() const { return gain_; }

 private:
  struct FreeChunk {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };
  using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;
  struct Decoded {
    Chunk chunk;  // null where the file would not decode
    float peak = 1;
  };
  // The sound on a channel: the serial tells it from a later sound there.
  struct ChannelUse {
    std::uint64_t serial = 0;
    float volume = 0;
    float peak = 0;
  };

  explicit AudioDevice(Log& log);
  const Decoded& chunk(const std::filesystem::path& file);
  int freeChannel();
  bool owns(Handle h) const;
  // Sets the shared gain for the sounds playing and the one about to start on
  // `starting` (-1: none), turning the others down before that one is heard.
  void balance(int starting);
  void applyVolume(int channel) const;

  Log& log_;
  std::map<std::filesystem::path, Decoded> chunks_;
  std::vector<ChannelUse> channels_;
  std::uint64_t lastSerial_ = 0;
  float gain_ = 1;
  bool paused_ = false;
};

}  // namespace eng
