#pragma once
// The play length of an Ogg Vorbis file, the page's sounds.
#include <filesystem>

namespace eng {

// Seconds of sound: the last page's sample count over the rate in the Vorbis
// identification header. A file that is neither is a LoadError naming it.
float oggVorbisSeconds(const std::filesystem::path& file);

}  // namespace eng
