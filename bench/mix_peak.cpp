// The loudest sample the game's mix reaches: ten shots at the hand-placed level,
// each its own headless run in real time into SDL's disk audio driver, the
// recorded 16-bit stereo read back.
//
//   peak: -2.7 dBFS (0.73 of full scale) over 60.2 s of sound
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Hard shots into the towers, each run until the level is decided or the shot is spent.
constexpr const char* kShots[] = {"-1.0,-0.3", "-1.0,-0.35", "-0.9,-0.5",  "-1.0,-0.2", "-0.8,-0.6",
                                  "-1.0,-0.4", "-0.95,-0.3", "-1.0,-0.25", "-0.7,-0.7", "-1.0,-0.45"};

struct Recording {
  int loudest = 0;
  std::size_t samples = 0;
};

bool record(const std::filesystem::path& file, const char* shot, Recording& r) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  const std::string data = file.string() + ".data";
  const std::string command = std::string(SLINGFALL_BINARY) + " --headless --sound --dt 0.016666667 --seed 1 --shot " +
                              shot + " --until-result --data-dir " + data + " > /dev/null 2>&1";
  const int status = std::system(command.c_str());
  std::filesystem::remove_all(data);
  std::ifstream in(file, std::ios::binary);
  if (status == -1 || !in) return false;
  std::int16_t s = 0;
  while (in.read(reinterpret_cast<char*>(&s), sizeof s)) {
    r.loudest = std::max(r.loudest, std::abs(static_cast<int>(s)));
    ++r.samples;
  }
  std::filesystem::remove(file);
  return true;
}

}  // namespace

int main() {
  Recording r;
  for (const char* shot : kShots) {
    const auto file = std::filesystem::temp_directory_path() / ("slingfall-mix-" + std::to_string(::getpid()) + ".raw");
    if (!record(file, shot, r)) {
      std::fprintf(stderr, "mix_peak: the run or its recording %s failed\n", file.c_str());
      return 1;
    }
  }
  if (r.loudest == 0) {
    std::fprintf(stderr, "mix_peak: the recording is silent\n");
    return 1;
  }
  const double fraction = r.loudest / 32768.0;
  std::printf("peak: %.1f dBFS (%.2f of full scale) over %.1f s of sound\n", 20 * std::log10(fraction), fraction,
              static_cast<double>(r.samples) / 2 / 44100);
  return 0;
}
