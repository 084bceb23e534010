// Every level's stored best solution, replayed: it must clear the level with
// the score and stars it was stored with, the same way every time.
#include <gtest/gtest.h>

#include <map>

#include "headless_game.h"
#include "solution_file.h"
#include "trial.h"

namespace {

constexpr int kWorkers = 2;  // as many as a small test machine has

TEST(Solutions, EveryLevelIsClearedByItsStoredSolution) {
  HeadlessGame game;
  const std::vector<LevelId> levels = game.levels();
  ASSERT_FALSE(levels.empty());
  std::vector<Attempt> attempts;
  std::map<std::size_t, Solution> stored;
  for (LevelId level : levels) {
    const auto solution = readSolution(solutionFile(levelsFolder(), level));
    if (!solution) {
      ADD_FAILURE() << level.name() << " has no stored solution " << solutionFile(levelsFolder(), level);
      continue;
    }
    stored[attempts.size()] = *solution;
    attempts.push_back({level, solution->shots});
  }
  // Played twice, so a level whose outcome drifts between runs shows.
  const std::size_t once = attempts.size();
  const std::vector<Attempt> again = attempts;
  attempts.insert(attempts.end(), again.begin(), again.end());
  std::vector<Outcome> outcomes(attempts.size());
  playForked(game, attempts, kWorkers, [&](std::size_t i, const Outcome& o) { outcomes[i] = o; });
  for (std::size_t i = 0; i < attempts.size(); ++i) {
    const Solution& s = stored[i % once];
    const std::string name = attempts[i].level.name();
    EXPECT_TRUE(outcomes[i].cleared) << name;
    EXPECT_EQ(outcomes[i].score, s.score) << name;
    EXPECT_EQ(outcomes[i].stars, s.stars) << name;
  }
}

TEST(Solutions, AStoredSolutionReadsBackAsWritten) {
  const auto file = std::filesystem::temp_directory_path() / ("solutions-test-" + std::to_string(::getpid()) + ".json");
  const Solution s{{{-0.9f, -0.5f, std::nullopt}, {-1.0f, -0.3f, 0.6f}}, 350, 3};
  writeSolution(file, s);
  const auto back = readSolution(file);
  std::filesystem::remove(file);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->shots.size(), 2u);
  EXPECT_EQ(shotText(back->shots[0]), "-0.900,-0.500");
  EXPECT_EQ(shotText(back->shots[1]), "-1.000,-0.300@0.60");
  EXPECT_EQ(back->score, 350u);
  EXPECT_EQ(back->stars, 3);
  EXPECT_FALSE(readSolution(file));
}

}  // namespace
