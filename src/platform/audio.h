#pragma once
// Sound: WAV (in the page, Ogg Vorbis) clips as resources, sources on scene
// objects, and the mixer module.
//
// Whether a sound is playing is timed on the engine's clock, not asked of the
// device, so the game behaves the same with sound, without a device and headless.
// The clock is the unscaled frame time, as a sound goes on at the speaker however
// the game's time is scaled; it stands still while the module is paused.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/reflection.h"
#include "platform/resources.h"
#include "platform/target.h"

namespace eng {

class AudioDevice;

// A sound file by path ("Birds/launch"), with its play length in seconds.
struct SoundClip {
  std::string path;
  std::filesystem::path file;
  float length = 0;
};
using SoundClipRef = std::shared_ptr<const SoundClip>;

template <>
struct ResourceTraits<SoundClip> {
  static constexpr const char* folder = "sounds";
  // The page's sounds are compressed, a tenth of the download.
  static constexpr const char* extension = kCompressedSounds ? ".ogg" : ".wav";
  static constexpr const char* kind = "sound clip";
  // Reads the length from the file's header; a file that is not of its kind is a LoadError.
  static std::shared_ptr<SoundClip> load(const std::filesystem::path& file, const std::string& path,
                                         ResourceStore& store);
};

// The mixer. Installed once by the host; sources find it through the engine.
class Audio : public Module {
 public:
  // A sound started by play(); 0 is none.
  using Voice = std::uint64_t;

  // Without `enabled`, or when no device opens, every sound is silent but timed.
  Audio(Engine& engine, bool enabled);
  ~Audio() override;

  bool available() const { return device_ != nullptr; }

  // For focus loss: silences every sound and stops its clock until resumed.
  void setPaused(bool paused);
  bool paused() const { return paused_; }

  // Lasts the clip's length, or until stopped when looping. Volume is 0..1.
  Voice play(const SoundClip& clip, bool loop, float volume);
  void stop(Voice voice);
  bool isPlaying(Voice voice) const;
  void setVolume(Voice voice, float volume);

  void beginFrame() override;

 private:
  struct Playing;
  const Playing* find(Voice voice) const;

  Engine& engine_;
  std::unique_ptr<AudioDevice> device_;
  std::vector<Playing> playing_;
  Voice lastVoice_ = 0;
  bool paused_ = false;
};

// Adds the mixer to the engine; `enabled` is false for --headless.
Audio& installAudio(Engine& engine, bool enabled);

// Plays a clip from its object. Data fields: "clip", "loop", "playOnAwake", "volume".
// Its sounds stop when it is disabled or destroyed.
class AudioSource : public Component {
  ENG_COMPONENT(AudioSource, Component)

  SoundClipRef clip;
  bool loop = false;
  // Plays the clip each time the source is enabled, its creation included.
  bool playOnAwake = true;

  float volume() const { return volume_; }
  // Applies to the clip already playing too; one-shots keep theirs.
  void setVolume(float volume);

  // Starts the clip from its beginning; nothing without a clip.
  void Play();
  // Stops the clip and the one-shots.
  void Stop();
  // The clip only; one-shots are not counted.
  bool isPlaying() const;
  // Plays another clip over the current one, at the source's volume times `volumeScale`.
  void PlayOneShot(SoundClipRef oneShot, float volumeScale = 1);

  void onEnable() override;
  void onDisable() override;

  static void describe(ClassBuilder<AudioSource>& b);

 private:
  Audio& audio() const;

  float volume_ = 1;
  Audio::Voice voice_ = 0;
  // The one-shots still sounding, oldest first, in place: a source plays them in play,
  // where nothing should reach for the heap. One more than there is room for takes the
  // oldest's voice.
  std::array<Audio::Voice, 8> oneShots_{};
  std::size_t oneShotCount_ = 0;
};

// Plays a clip at a world position from a temporary object that removes itself
// when done, so a sound outlives the object that made it (a piece's death).
void PlayClipAtPoint(Engine& engine, SoundClipRef clip, Vec3 position, float volume = 1);

// Every audio component class data may name.
void registerAudioComponents(ClassRegistry& classes);

}  // namespace eng
