#pragma once
// RIFF/WAVE encoding of mono 16-bit PCM.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace synth {

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

// Writes beside the target and renames, so an interrupted build never leaves a half file that looks current.
void writeWavFile(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace synth
