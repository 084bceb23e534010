#include "platform/sdl/audio_ogg.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/codec_fwd.h"

namespace eng {
namespace {

std::uint64_t little(const std::string& bytes, std::size_t at, int count) {
  std::uint64_t v = 0;
  for (int i = count - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return v;
}

constexpr std::size_t kPageHeader = 27;  // up to the segment table
constexpr unsigned char kLastPage = 4;

}  // namespace

float oggVorbisSeconds(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  auto fail = [&](const std::string& problem) { throw LoadError(file.string() + ": " + problem); };
  if (bytes.size() < kPageHeader || bytes.compare(0, 4, "OggS") != 0) fail("not an Ogg file");
  // The first packet, after the first page's segment table: 1, "vorbis", version, channels, rate.
  const std::size_t packet = kPageHeader + static_cast<unsigned char>(bytes[26]);
  if (bytes.size() < packet + 16 || bytes[packet] != 1 || bytes.compare(packet + 1, 6, "vorbis") != 0)
    fail("no Vorbis identification header");
  const auto rate = little(bytes, packet + 12, 4);
  if (rate == 0) fail("a sample rate of 0");
  // The last page says how many samples the stream holds; a file cut short has none.
  for (std::size_t at = bytes.rfind("OggS"); at != std::string::npos; at = at ? bytes.rfind("OggS", at - 1) : at - 1)
    if (at + kPageHeader <= bytes.size() && (static_cast<unsigned char>(bytes[at + 5]) & kLastPage))
      return static_cast<float>(static_cast<double>(little(bytes, at + 6, 8)) / static_cast<double>(rate));
  fail("no last page: the file is cut short");
  return 0;
}

}  // namespace eng
