/*
 * Builds a screenshot path from the local time to the second, numbering it while the name is
 * taken.
 */
#include "platform/sdl/screenshot_path.h"

#include <chrono>
#include <ctime>
#include <string>

namespace eng {

std::filesystem::path timestampedScreenshot(const std::filesystem::path& folder) {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::filesystem::path file = folder / ("slingfall-" + std::string(stamp) + ".png");
  // Several in one second are numbered.
  for (int n = 2; std::filesystem::exists(file); ++n)
    file = folder / ("slingfall-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
  // Nothing is created here, so a second call before the file is written can return the same path.
  return file;
}

}  // namespace eng
