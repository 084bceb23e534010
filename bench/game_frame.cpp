// What a frame of the game costs once a level has come to rest, set beside one step
// of raw Box2D on a copy of the same bodies in the same run, and how often a frame
// of play allocates on the heap. For the Playground, 2-5 and 3-7 it prints
// "frame (LEVEL): <median microseconds>", "settled over raw step (LEVEL): <median of
// paired ratios>" and "allocations per frame in play (LEVEL): <allocations / frames>",
// play being the level's stored solution (the Playground's: the README's two shots)
// from the frame after the one that builds the level to the one before its result
// shows (that frame's store write and panel are counted apart).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "host/shot_player.h"
#include "program_game.h"
#include "raw_world.h"
#include "screens/level_trees.h"
#include "solution_file.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace

// Every allocation of the program passes here; those made inside a frame of play count.
// GCC takes the free() of a replaced operator delete for a mismatch once both are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
// Objects and physics records are aligned to cache lines, and come through here.
void* operator new(std::size_t size, std::align_val_t alignment) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  const auto a = static_cast<std::size_t>(alignment);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;  // a whole number of alignments
  throw std::bad_alloc();
}
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kSettleFrames = 600;  // ten seconds: the towers rest by then
constexpr int kPairs = 21;
constexpr int kFramesPerBatch = 300;
constexpr int kRawWarmUp = 120;  // the copy finds its contacts and lets its bodies sleep as they did

using Clock = std::chrono::steady_clock;

struct Level {
  const char* name;
  std::optional<LevelId> id;  // none: the Playground scene
};

const Level kLevels[] = {{"Playground", std::nullopt}, {"2-5", LevelId{1, 4}}, {"3-7", LevelId{2, 6}}};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

template <class Step>
double microsecondsEach(Step&& step) {
  const auto start = Clock::now();
  for (int i = 0; i < kFramesPerBatch; ++i) step();
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kFramesPerBatch;
}

const char* sceneOf(const Level& level) { return level.id ? "HomeScene" : "Playground"; }

void enter(ProgramGame& game, const Level& level) {
  if (!level.id) return;
  game.engine().frame(kStep);
  EnterLevel(game.engine(), level.id->map, level.id->level);
}

void settled(const Level& level) {
  ProgramGame game(sceneOf(level));
  enter(game, level);
  eng::Engine& engine = game.engine();
  for (int i = 0; i < kSettleFrames; ++i) engine.frame(kStep);
  const eng::PhysicsWorld& physics = *engine.module<eng::PhysicsWorld>();
  const int awake = RawWorld::awakeIn(physics.simulation().box2d());
  RawWorld raw(physics);
  for (int i = 0; i < kRawWarmUp; ++i) raw.step(kStep);
  std::vector<double> frameUs, rawUs, ratios;
  for (int p = 0; p < kPairs; ++p) {
    frameUs.push_back(microsecondsEach([&] { engine.frame(kStep); }));
    rawUs.push_back(microsecondsEach([&] { raw.step(kStep); }));
    ratios.push_back(frameUs.back() / rawUs.back());
  }
  std::printf(
      "%s at rest: %zu components, %d bodies (%d awake, %d of the copy); frame %.2f us, raw step %.2f us "
      "(medians of %d pairs of %d)\n",
      level.name, engine.scene().liveComponentCount(), raw.bodyCount(), awake, raw.awakeCount(), median(frameUs),
      median(rawUs), kPairs, kFramesPerBatch);
  std::printf("frame (%s): %.2f us\n", level.name, median(frameUs));
  std::printf("settled over raw step (%s): %.2f\n", level.name, median(ratios));
  std::fflush(stdout);
}

std::vector<Shot> shotsOf(const Level& level) {
  if (!level.id) return {{-0.9f, -0.5f, std::nullopt}, {-1.0f, -0.3f, 0.6f}};
  return readSolution(solutionFile(levelsFolder(), *level.id)).value().shots;
}

void play(const Level& level) {
  ProgramGame game(sceneOf(level));
  enter(game, level);
  eng::Engine& engine = game.engine();
  ShotPlayer player(shotsOf(level));
  player.afterFrame(engine);
  long frames = -1;   // the level's first frame builds it, before play
  long atResult = 0;  // in the frame that shows the result
  allocations = 0;
  while (player.outcome(engine, player.timeUp(engine)) == ShotPlayer::Outcome::Running) {
    const long before = allocations.load();
    counting = frames >= 0;
    engine.frame(kStep);
    counting = false;
    ++frames;
    atResult = allocations.load() - before;
    player.afterFrame(engine);
  }
  // The last frame writes the result and opens its panel: the attempt's, like building the level.
  const long inPlay = allocations.load() - atResult;
  std::printf("%s played: %ld frames, %ld allocations before the result, %ld as it shows, score %u\n", level.name,
              frames, inPlay, atResult, player.score(engine));
  std::printf("allocations per frame in play (%s): %.3f\n", level.name,
              static_cast<double>(inPlay) / static_cast<double>(frames - 1));
  std::fflush(stdout);
}

}  // namespace

// Arguments name the levels to measure ("3-7"), so a profile can look at one; none: all.
int main(int argc, char** argv) {
  const std::vector<std::string> asked(argv + 1, argv + argc);
  auto wanted = [&](const Level& level) {
    return asked.empty() || std::find(asked.begin(), asked.end(), level.name) != asked.end();
  };
  for (const Level& level : kLevels)
    if (wanted(level)) settled(level);
  for (const Level& level : kLevels)
    if (wanted(level)) play(level);
  return 0;
}
