/*
 * Tests sound from the file to the mixer: clip lengths read from WAV and Ogg headers, sources that
 * play, loop, pause and stop, and the gain that keeps loud sounds from clipping. The parameterised
 * fixture runs its tests both with a device and without, and expects the same playing state from
 * both, since time is counted in frames. The small sound files are built in memory by helpers and
 * written as assets. Other tests use the engine without the audio module, or open a device
 * directly.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec_fwd.h"
#include "platform/sdl/audio_device.h"
#include "platform/sdl/audio_events.h"
#include "platform/sdl/audio_headroom.h"
#include "platform/sdl/audio_ogg.h"
#include "support/engine_fixture.h"

namespace {

constexpr int kFramesPerSecond = 60;

// A mono 16-bit WAV of the given length, every sample at `level` (silent by default).
std::string wav(float seconds, std::int16_t level = 0) {
  // At 8000 samples a second and 2 bytes each, half a second is 8000 bytes of data, or 4000
  // samples.
  const std::uint32_t rate = 8000, bytesPerSecond = rate * 2;
  const auto dataSize = static_cast<std::uint32_t>(seconds * static_cast<float>(bytesPerSecond));
  std::string s;
  auto tag = [&](std::string_view t) { s += t; };
  auto u32 = [&](std::uint32_t v) {
    // WAV numbers are little-endian, so the lowest byte goes first whatever the machine's own
    // order.
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  auto u16 = [&](std::uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
  };
  tag("RIFF");
  // The RIFF size leaves out its own tag and size field: the header is 44 bytes, of which 36 are
  // counted, plus the data.
  u32(36 + dataSize);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(bytesPerSecond);
  u16(2);   // bytes per frame
  u16(16);  // bits per sample
  tag("data");
  u32(dataSize);
  for (std::uint32_t i = 0; i < dataSize / 2; ++i) u16(static_cast<std::uint16_t>(level));
  return s;
}

// Each case runs with the SDL mixer (a dummy device under ctest) and without sound.
class AudioTest : public EngineTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The engine comes from the base class and so exists before the audio is installed in it. The
  // parameter decides whether a device is opened. The component types are registered before a test
  // loads data that names them.
  AudioTest() : audio_(eng::installAudio(engine(), GetParam())) {
    eng::registerAudioComponents(engine().classes());
    writeAsset("sounds/x.wav", wav(0.5f));
  }
  eng::Audio& audio() { return audio_; }
  eng::SoundClipRef clip() { return engine().resources().require<eng::SoundClip>("x"); }
  eng::AudioSource& source(const std::string& name = "source") {
    auto& s = scene().createObject(name).addComponent<eng::AudioSource>();
    s.clip = clip();
    return s;
  }
  // Adding a half rounds to the nearest frame, so 0.45 s gives 27 frames even if the product comes
  // out just below 27.
  void seconds(float s) { frames(static_cast<int>(s * kFramesPerSecond + 0.5f)); }

 private:
  eng::Audio& audio_;
};

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, AudioTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Mixer" : "Silent"; });

TEST_P(AudioTest, TheDeviceOpensOnlyWhenEnabled) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  if (!GetParam()) {
    EXPECT_FALSE(audio().available());
  } else if (driver && std::string_view(driver) == "dummy") {
    // Only the dummy driver is sure to open. With another driver the machine may have no sound
    // output, so nothing is asserted.
    EXPECT_TRUE(audio().available());
  }
}

TEST_P(AudioTest, ClipLengthComesFromTheWavHeader) {
  auto c = clip();
  EXPECT_EQ(c->path, "x");
  EXPECT_NEAR(c->length, 0.5f, 1e-4f);
  // Asking again gives the same clip object, not a second copy.
  EXPECT_EQ(c, clip());
}

TEST_P(AudioTest, ASoundPlaysForItsLengthThenStops) {
  auto& s = source();
  EXPECT_FALSE(s.isPlaying());
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  // The clip lasts 0.5 s: at 0.45 s it is still playing, at 0.55 s it has ended.
  seconds(0.45f);
  EXPECT_TRUE(s.isPlaying());
  seconds(0.1f);
  EXPECT_FALSE(s.isPlaying());
}

TEST_P(AudioTest, ALoopingSourcePlaysUntilStopped) {
  auto& s = source();
  s.loop = true;
  s.Play();
  // Three seconds are six times the clip's length, so only looping can keep it playing.
  seconds(3);
  EXPECT_TRUE(s.isPlaying());
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
}

TEST_P(AudioTest, DisablingASourceStopsItsSound) {
  auto& s = source();
  s.loop = true;
  s.Play();
  s.gameObject().setActive(false);
  EXPECT_FALSE(s.isPlaying());
}

TEST_P(AudioTest, PausingStopsTheClockUntilResumed) {
  auto& s = source();
  s.Play();
  seconds(0.25f);
  audio().setPaused(true);
  // The two paused seconds must not count. The clip has played 0.25 s before them and 0.2 s after,
  // which makes 0.45 of its 0.5 s; the last 0.1 s takes it past the end.
  seconds(2);
  EXPECT_TRUE(s.isPlaying());
  audio().setPaused(false);
  seconds(0.2f);
  EXPECT_TRUE(s.isPlaying());
  seconds(0.1f);
  EXPECT_FALSE(s.isPlaying());
}

TEST_P(AudioTest, LosingFocusOrTheForegroundPausesUntilItIsBack) {
  SDL_Event e{};
  // SDL_Event is a union whose members all begin with the type, so this sets e.type too. The
  // background events below need only that field.
  e.window.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  eng::feedEvent(audio(), e);
  EXPECT_TRUE(audio().paused());
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  eng::feedEvent(audio(), e);
  EXPECT_FALSE(audio().paused());
  e.type = SDL_APP_WILLENTERBACKGROUND;
  eng::feedEvent(audio(), e);
  EXPECT_TRUE(audio().paused());
  e.type = SDL_APP_DIDENTERFOREGROUND;
  eng::feedEvent(audio(), e);
  EXPECT_FALSE(audio().paused());
}

TEST_P(AudioTest, AClipPlayedAtAPointOutlivesItsMakerAndThenRemovesItself) {
  auto& piece = scene().createObject("piece");
  eng::PlayClipAtPoint(engine(), clip(), {3, 4, 0});
  // The object that asked for the sound is destroyed at once. The sound lives on its own temporary
  // object, which is found by name and has to vanish when the clip is over.
  piece.destroy();
  frames(1);
  eng::GameObject* temporary = scene().find("Sound at point");
  ASSERT_NE(temporary, nullptr);
  EXPECT_EQ(temporary->position(), (eng::Vec3{3, 4, 0}));
  EXPECT_TRUE(temporary->getComponent<eng::AudioSource>()->isPlaying());
  seconds(0.45f);
  EXPECT_NE(scene().find("Sound at point"), nullptr);
  seconds(0.1f);
  EXPECT_EQ(scene().find("Sound at point"), nullptr);
}

TEST_P(AudioTest, DataSetsTheFieldsAndPlayOnAwakeStartsTheClip) {
  writeAsset("templates/Bird.json", R"({"components": [
    {"type": "AudioSource", "clip": "x", "loop": true, "volume": 0.25}]})");
  auto bird = engine().resources().require<eng::Template>("Bird");
  auto& s = *scene().instantiate(bird->root()).getComponent<eng::AudioSource>();
  EXPECT_EQ(s.clip, clip());
  EXPECT_TRUE(s.loop);
  // The data does not mention playOnAwake, so this is its default, and it is why the source plays
  // without a call to Play.
  EXPECT_TRUE(s.playOnAwake);
  EXPECT_FLOAT_EQ(s.volume(), 0.25f);
  EXPECT_TRUE(s.isPlaying());
}

TEST_P(AudioTest, AMissingClipInDataIsALoadErrorNamingItsPath) {
  writeAsset("templates/Bird.json", R"({"components": [{"type": "AudioSource", "clip": "Birds/Nope"}]})");
  try {
    engine().resources().require<eng::Template>("Bird");
    ADD_FAILURE() << "no error";
  } catch (const eng::LoadError& e) {
    // The message gives the place in the data as well as the missing name, so an author can find
    // the entry.
    EXPECT_NE(std::string(e.what()).find("/components/0/clip: no sound clip \"Birds/Nope\""), std::string::npos)
        << e.what();
  }
}

TEST_P(AudioTest, AFileThatIsNoWavIsALoadErrorNamingTheFile) {
  writeAsset("sounds/bad.wav", "not a sound");
  try {
    engine().resources().require<eng::SoundClip>("bad");
    ADD_FAILURE() << "no error";
  } catch (const eng::LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("bad.wav: not a WAV file"), std::string::npos) << e.what();
  }
}

// An Ogg page holding one packet of fewer than 255 bytes.
std::string oggPage(unsigned char type, std::uint64_t granule, const std::string& packet) {
  // The page header takes 28 bytes: 26 up to the checksum, then a segment count of 1 and the
  // packet's length. That length is a single byte, and a value of 255 would mean that the packet
  // goes on, hence the limit.
  std::string s = "OggS";
  s += '\0';
  s += static_cast<char>(type);
  for (int i = 0; i < 8; ++i) s += static_cast<char>((granule >> (8 * i)) & 0xff);
  s += std::string(12, '\0');  // stream serial, page number, checksum: not read
  s += '\1';
  s += static_cast<char>(packet.size());
  return s + packet;
}

std::string vorbisHeader(std::uint32_t rate) {
  // The sample rate follows 12 bytes in: 7 for the type and the name, 4 zero bytes and the channel
  // count. It is little-endian like the page's numbers.
  std::string s = "\1vorbis" + std::string(4, '\0') + "\1";
  for (int i = 0; i < 4; ++i) s += static_cast<char>((rate >> (8 * i)) & 0xff);
  return s + std::string(16, '\0');
}

// The page's sounds: the length is the last page's samples over the rate.
TEST(OggVorbis, LengthComesFromTheLastPageOverTheRate) {
  constexpr unsigned char kFirst = 2, kLast = 4;
  // The middle page's sound contains the page marker, so a search that trusts the marker alone
  // would take it for a page. Its 1000 samples must not be used either: the length is 4000 / 8000
  // = 0.5 s from the last page. The file cut at 40 bytes keeps the 28 of the page header and 12 of
  // the packet, and so ends just before the sample rate.
  const std::string first = oggPage(kFirst, 0, vorbisHeader(8000)), middle = oggPage(0, 1000, "OggS inside");
  struct Case {
    std::string bytes;
    float seconds;
    const char* problem;
  } cases[] = {
      {first + middle + oggPage(kLast, 4000, "end"), 0.5f, nullptr},
      {first + oggPage(kLast, 12000, "OggS in the last page's sound"), 1.5f, nullptr},
      {first + middle, 0, "no last page"},
      {wav(0.5f), 0, "not an Ogg file"},
      {oggPage(kFirst, 0, "\1opus header"), 0, "no Vorbis identification header"},
      {oggPage(kFirst, 0, vorbisHeader(8000)).substr(0, 40), 0, "no Vorbis identification header"},
      {oggPage(kFirst, 0, vorbisHeader(0)) + oggPage(kLast, 4000, ""), 0, "a sample rate of 0"},
  };
  const auto file = std::filesystem::temp_directory_path() / "slingfall_audio_test.ogg";
  for (const auto& c : cases) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is read.
    std::ofstream(file, std::ios::binary) << c.bytes;
    try {
      EXPECT_FLOAT_EQ(eng::oggVorbisSeconds(file), c.seconds);
      // A row with a problem must throw and never get here; a row without one must not reach the
      // handler.
      EXPECT_EQ(c.problem, nullptr);
    } catch (const eng::LoadError& e) {
      ASSERT_NE(c.problem, nullptr) << e.what();
      EXPECT_NE(std::string(e.what()).find(file.string() + ": " + c.problem), std::string::npos) << e.what();
    }
  }
  std::filesystem::remove(file);
}

using AudioWithoutModuleTest = EngineTest;

TEST_F(AudioWithoutModuleTest, PlayingNeedsTheModuleButASilentSourceDoesNot) {
  writeAsset("sounds/x.wav", wav(0.5f));
  auto& obj = scene().createObject("source");
  auto& s = obj.addComponent<eng::AudioSource>();
  s.clip = engine().resources().require<eng::SoundClip>("x");
  // This fixture installs no audio, so Play has nothing to play on and throws. Creating, asking
  // and destroying a source that never plays must still work.
  EXPECT_THROW(s.Play(), std::logic_error);
  EXPECT_FALSE(s.isPlaying());
  obj.destroy();
  frames(1);
}

TEST(MixHeadroom, OneGainKeepsTheSummedPeaksUnderTheCeiling) {
  // Peaks are measured against 32768, so -32768 gives exactly 1 and 16384 gives 0.5. An empty
  // buffer has a peak of 0.
  EXPECT_EQ(eng::peakOf(std::vector<std::int16_t>{0, -32768, 100}), 1);
  EXPECT_EQ(eng::peakOf(std::vector<std::int16_t>{16384, -8192}), 0.5f);
  EXPECT_EQ(eng::peakOf({}), 0);
  struct Case {
    float summed, gain;
  } cases[] = {{0, 1}, {0.5f, 1}, {eng::kMixCeiling, 1}, {2 * eng::kMixCeiling, 0.5f}, {8 * eng::kMixCeiling, 0.125f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(eng::headroomGain(c.summed), c.gain) << c.summed;
}

class MixDeviceTest : public EngineTest {};

TEST_F(MixDeviceTest, OverlappingLoudSoundsShareTheHeadroomAndGetItBackWhenTheyStop) {
  writeAsset("sounds/loud.wav", wav(2, 24576));  // three quarters of full scale
  eng::Log log(eng::Log::Echo::silent);
  auto device = eng::AudioDevice::open(log);
  if (!device) GTEST_SKIP() << "no audio device";
  const auto file = assets() / "sounds/loud.wav";
  std::vector<eng::AudioDevice::Handle> playing;
  playing.push_back(device->play(file, true, 1));
  // One sound at 0.75 of full scale fits under the ceiling and is not turned down.
  EXPECT_EQ(device->gain(), 1);
  for (int i = 0; i < 3; ++i) playing.push_back(device->play(file, true, 1));
  // Resampled to the device's rate the peak may ring a little above the file's.
  EXPECT_LE(device->gain(), eng::kMixCeiling / (4 * 0.75f));
  // Four peaks of 0.75 add up to 3, so the gain is at most the ceiling over 3. No single peak can
  // count for more than 1, which puts the lower bound at the ceiling over 4.
  EXPECT_GE(device->gain(), eng::kMixCeiling / 4);
  for (auto h : playing) device->stop(h);
  // The gain is worked out again from what still plays; with nothing left it returns to 1.
  device->balance();
  EXPECT_EQ(device->gain(), 1);
}

}  // namespace
