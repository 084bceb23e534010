// A level of 3,000 blocks: how long it takes to build, and the worst stretch of
// frames while its towers come down. The towers lean a little more with every
// block, so they topple on their own into one another. Prints "3000 blocks: build
// <ms from entering the level to the end of its first frame> ms, worst frame <the
// largest mean of ten frames in a row> ms".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "program_game.h"
#include "screens/level_manager.h"
#include "screens/level_trees.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kColumns = 100, kRows = 30;
constexpr int kBlocks = kColumns * kRows;
constexpr int kFrames = 900;  // fifteen seconds: they are down by then
constexpr int kWindow = 10;

using Clock = std::chrono::steady_clock;

// A building of small square blocks (0.5 across) right of level 1-1's own.
void writeBuilding(const std::filesystem::path& root) {
  nlohmann::json children = nlohmann::json::array();
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r)
      children.push_back({{"name", "sblock" + std::to_string(children.size())},
                          {"template", "Prefabs/GameWorld/Blocks/SquareTiny/sblock"},
                          {"position", {8 + c * 0.6 + r * 0.04, 0.254 + r * 0.502}},
                          {"components", {{{"type", "BlockVorrel"}, {"_points", 25}}}}});
  const auto folder = root / "templates" / "Bench";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Blocks3000.json") << nlohmann::json{{"name", "Blocks3000"}, {"children", children}};
}

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main() {
  ProgramGame game("HomeScene");
  eng::Engine& engine = game.engine();
  engine.frame(kStep);
  writeBuilding(game.scratch());
  auto& level = *NewLevelSelectParent::Instance(engine)->entries(0).child(0).getComponent<LevelManager>();
  level.EnemyPrefab = {engine.resources().require<eng::Template>("Bench/Blocks3000")};

  const auto start = Clock::now();
  EnterLevel(engine, 0, 0);
  engine.frame(kStep);
  const double buildMs = msSince(start);
  const std::size_t components = engine.scene().liveComponentCount();

  std::vector<double> frameMs;
  for (int i = 0; i < kFrames; ++i) {
    const auto at = Clock::now();
    engine.frame(kStep);
    frameMs.push_back(msSince(at));
  }
  double worst = 0, sum = 0;
  for (std::size_t i = 0; i < frameMs.size(); ++i) {
    sum += frameMs[i];
    if (i >= kWindow) sum -= frameMs[i - kWindow];
    if (i + 1 >= kWindow) worst = std::max(worst, sum / kWindow);
  }
  std::printf("%d blocks: %zu components after the first frame, %zu after %d frames; the slowest frame %.2f ms\n",
              kBlocks, components, engine.scene().liveComponentCount(), kFrames,
              *std::max_element(frameMs.begin(), frameMs.end()));
  std::printf("%d blocks: build %.0f ms, worst frame %.1f ms\n", kBlocks, buildMs, worst);
  return 0;
}
