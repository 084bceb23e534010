#include "wav.h"

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace synth {

namespace {

// WAV is little-endian whatever the host is.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void put(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  put(out, "RIFF");
  put(out, 36 + dataBytes, 4);
  put(out, "WAVE");
  put(out, "fmt ");
  put(out, 16, 4);  // size of the PCM format chunk
  put(out, 1, 2);   // format tag: integer PCM
  put(out, kChannels, 2);
  put(out, static_cast<std::uint32_t>(sampleRate), 4);
  put(out, static_cast<std::uint32_t>(sampleRate) * kChannels * kBytesPerSample, 4);  // byte rate
  put(out, kChannels * kBytesPerSample, 2);                                           // block align
  put(out, 8 * kBytesPerSample, 2);                                                   // bits per sample
  put(out, "data");
  put(out, dataBytes, 4);
  for (std::int16_t sample : samples) put(out, static_cast<std::uint16_t>(sample), 2);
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
