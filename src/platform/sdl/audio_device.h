#pragma once
// The SDL_mixer side of Audio: the open device, one decoded chunk per clip file,
// and channels added as more sounds overlap.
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

 private:
  struct FreeChunk {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };
  using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;

  explicit AudioDevice(Log& log);
  Mix_Chunk* chunk(const std::filesystem::path& file);
  int freeChannel();
  bool owns(Handle h) const;

  Log& log_;
  std::map<std::filesystem::path, Chunk> chunks_;  // null where the file would not decode
  std::vector<std::uint64_t> serials_;             // by channel: the sound playing there
  std::uint64_t lastSerial_ = 0;
  bool paused_ = false;
};

}  // namespace eng
