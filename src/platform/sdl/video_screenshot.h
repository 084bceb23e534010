#pragma once
// Frames to PNG files.
#include <filesystem>
#include <string>

#include "platform/sdl/video_module.h"

namespace eng {

// Makes the folder; the reason on failure, empty on success.
std::string savePng(const Video::Capture& frame, const std::filesystem::path& file);

}  // namespace eng
