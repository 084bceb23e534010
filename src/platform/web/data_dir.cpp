#include "platform/sdl/data_dir.h"

namespace eng {

// Where files.js mounts the browser's database before the program starts.
std::filesystem::path defaultDataDir() { return "/data"; }

}  // namespace eng
