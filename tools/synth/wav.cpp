#include "wav.h"

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace synth {

namespace {

constexpr std::uint32_t kHeaderBytes = 44;

// Writes into a buffer sized up front: growing a vector byte by byte here trips a
// false -Wstringop-overflow in GCC 12's optimised builds, and the size is known anyway.
class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  // WAV is little-endian whatever the host is.
  void put(std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out_[at_++] = static_cast<std::uint8_t>(value >> (8 * i));
  }
  void put(std::string_view tag) {
    for (char c : tag) out_[at_++] = static_cast<std::uint8_t>(c);
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::size_t at_ = 0;
};

}  // namespace

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::vector<std::uint8_t> out(kHeaderBytes + dataBytes);
  LittleEndianWriter w(out);
  w.put("RIFF");
  w.put(kHeaderBytes - 8 + dataBytes, 4);
  w.put("WAVE");
  w.put("fmt ");
  w.put(16, 4);  // size of the PCM format chunk
  w.put(1, 2);   // format tag: integer PCM
  w.put(kChannels, 2);
  w.put(static_cast<std::uint32_t>(sampleRate), 4);
  w.put(static_cast<std::uint32_t>(sampleRate) * kChannels * kBytesPerSample, 4);  // byte rate
  w.put(kChannels * kBytesPerSample, 2);                                           // block align
  w.put(8 * kBytesPerSample, 2);                                                   // bits per sample
  w.put("data");
  w.put(dataBytes, 4);
  for (std::int16_t sample : samples) w.put(static_cast<std::uint16_t>(sample), 2);
  return out;
}

void writeWavFile(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate) {
  const std::vector<std::uint8_t> bytes = encodeWav(samples, sampleRate);
  std::filesystem::path partial = file;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error(partial.string() + ": cannot write the file");
  }
  std::filesystem::rename(partial, file);
}

}  // namespace synth
