// Sound clips as resources. Only the WAV header (or an Ogg file's first and last
// pages) is read here; the mixer decodes the samples when a clip first plays, so
// a headless run never decodes any.
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "platform/audio.h"
#include "platform/sdl/audio_ogg.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

std::uint32_t little32(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

class WavReader {
 public:
  explicit WavReader(const fs::path& file) : file_(file), in_(file, std::ios::binary) {}

  // Seconds of sound: the data chunk's size over the format's bytes per second.
  float length() {
    std::array<char, 12> riff{};
    if (!read(riff) || std::string_view(riff.data(), 4) != "RIFF" || std::string_view(riff.data() + 8, 4) != "WAVE")
      fail("not a WAV file");
    std::uint32_t bytesPerSecond = 0;
    for (;;) {
      std::array<char, 8> head{};
      if (!read(head)) fail(bytesPerSecond ? "no data chunk" : "no format chunk");
      const std::string_view id(head.data(), 4);
      std::uint32_t size = little32(head.data() + 4);
      if (id == "data") {
        if (!bytesPerSecond) fail("data before the format chunk");
        // A file cut short plays only what it holds.
        const auto left = fs::file_size(file_) - static_cast<std::uintmax_t>(in_.tellg());
        return static_cast<float>(std::min<std::uintmax_t>(size, left)) / static_cast<float>(bytesPerSecond);
      }
      std::uint32_t skip = size + (size & 1);  // chunks are padded to even sizes
      if (id == "fmt ") {
        std::array<char, 16> format{};
        if (size < format.size() || !read(format)) fail("short format chunk");
        bytesPerSecond = little32(format.data() + 8);
        if (!bytesPerSecond) fail("no bytes per second in the format chunk");
        skip -= static_cast<std::uint32_t>(format.size());
      }
      in_.seekg(skip, std::ios::cur);
    }
  }

 private:
  template <std::size_t N>
  bool read(std::array<char, N>& out) {
    return static_cast<bool>(in_.read(out.data(), static_cast<std::streamsize>(N)));
  }
  [[noreturn]] void fail(const std::string& problem) const { throw LoadError(file_.string() + ": " + problem); }

  const fs::path& file_;
  std::ifstream in_;
};

}  // namespace

std::shared_ptr<SoundClip> ResourceTraits<SoundClip>::load(const fs::path& file, const std::string& path,
                                                           ResourceStore&) {
  const float length = file.extension() == ".ogg" ? oggVorbisSeconds(file) : WavReader(file).length();
  return std::make_shared<SoundClip>(SoundClip{path, file, length});
}

}  // namespace eng
