// What one frame of the Playground costs once its towers have come to rest: the
// program's own modules and components, headless, no drawing between screenshots.
// Prints "frame: <median microseconds per frame>".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "program_game.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kSettleFrames = 600;  // ten seconds of play: the towers rest by then
constexpr int kBatches = 21;
constexpr int kFramesPerBatch = 300;

using Clock = std::chrono::steady_clock;

}  // namespace

int main() {
  double medianUs = 0;
  {
    ProgramGame game("Playground");
    eng::Engine& engine = game.engine();
    for (int i = 0; i < kSettleFrames; ++i) engine.frame(kStep);

    std::vector<double> perFrameUs;
    for (int b = 0; b < kBatches; ++b) {
      auto start = Clock::now();
      for (int i = 0; i < kFramesPerBatch; ++i) engine.frame(kStep);
      perFrameUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kFramesPerBatch);
    }
    std::sort(perFrameUs.begin(), perFrameUs.end());
    medianUs = perFrameUs[perFrameUs.size() / 2];
    std::printf(
        "Playground after %d frames: %zu components in the scene; %d batches of %d frames, "
        "fastest %.2f us, slowest %.2f us\n",
        kSettleFrames, engine.scene().liveComponentCount(), kBatches, kFramesPerBatch, perFrameUs.front(),
        perFrameUs.back());
  }
  std::printf("frame: %.2f us\n", medianUs);
  return 0;
}
