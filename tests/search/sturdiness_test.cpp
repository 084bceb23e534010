// The sturdy test: a line's verdict is its own, whatever other lines it is judged beside.
#include "sturdiness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string text(const std::vector<Shot>& shots) {
  std::string out;
  for (const Shot& s : shots) out += shotText(s) + " ";
  return out;
}

// Level 1-1: a line that clears with its first bird, one that clears only some of its
// slightly-off replays, and one that misses.
const std::vector<Shot> kClearing{{-1.15f, -0.30f, std::nullopt}};
const std::vector<Shot> kOnTheEdge{{-0.798f, -0.372f, std::nullopt}};
const std::vector<Shot> kMissing{{-0.3f, 0.0f, std::nullopt}, {-0.3f, 0.0f, std::nullopt}};

TEST(Sturdiness, ALineOnTheEdgeGetsOneVerdictAloneAndAmongOthersInAnyOrder) {
  HeadlessGame game;
  const LevelId level{0, 0};
  const Sturdiness alone = judgeSturdiness(game, level, {kOnTheEdge}, 2).front();
  // Some of its slightly-off replays clear and some do not, or the order could not show.
  ASSERT_GT(alone.offClears, 0);
  ASSERT_LT(alone.offClears, alone.offTries);
  const std::vector<std::vector<std::vector<Shot>>> groups = {
      {kClearing, kMissing, kOnTheEdge}, {kOnTheEdge, kClearing}, {kMissing, kClearing, kMissing, kOnTheEdge}};
  for (const auto& lines : groups) {
    const std::vector<Sturdiness> verdicts = judgeSturdiness(game, level, lines, 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (text(lines[i]) != text(kOnTheEdge)) continue;
      SCOPED_TRACE(testing::Message() << "among " << lines.size() << ", at " << i);
      EXPECT_EQ(verdicts[i].offClears, alone.offClears);
      EXPECT_EQ(verdicts[i].sturdy(), alone.sturdy());
    }
  }
}

TEST(Sturdiness, AClearThatHoldsSlightlyOffIsSturdyAndAMissIsNot) {
  HeadlessGame game;
  const std::vector<Sturdiness> verdicts = judgeSturdiness(game, {0, 0}, {kClearing, kMissing}, 2);
  EXPECT_TRUE(verdicts[0].exact.cleared);
  EXPECT_TRUE(verdicts[0].seedsAgree);
  EXPECT_EQ(verdicts[0].margin(), 1.0);
  EXPECT_TRUE(verdicts[0].sturdy());
  EXPECT_FALSE(verdicts[1].exact.cleared);
  EXPECT_EQ(verdicts[1].margin(), 0.0);
  EXPECT_FALSE(verdicts[1].sturdy());
}

}  // namespace
