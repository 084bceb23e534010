// The daily level's making: an attempt played in this process gives what the
// forked solver gives for the same shots, and what the program gives; a date
// makes the same level with the same proof on every run, whatever the workers.
#include "daily_maker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily/made_daily.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "search.h"

namespace {

const CivilDate kDate{2027, 1, 1};

std::vector<std::string> texts(const std::vector<Shot>& shots) {
  std::vector<std::string> out;
  for (const Shot& s : shots) out.push_back(shotText(s));
  return out;
}

void expectSame(const Outcome& a, const Outcome& b) {
  EXPECT_EQ(a.cleared, b.cleared);
  EXPECT_EQ(a.decided, b.decided);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.stars, b.stars);
  EXPECT_EQ(a.birdsUsed, b.birdsUsed);
  EXPECT_EQ(a.gameSeconds, b.gameSeconds);
}

// The level entered is the day's layout, piece by piece where the design puts it.
TEST(DailyMaker, TheGameBuildsTheLayoutItIsHanded) {
  for (int candidate : {0, 1, 4}) {
    SCOPED_TRACE(candidate);
    const LevelDesign design = designFor(kDate, candidate);
    HeadlessGame game;
    game.addDaily(design, kDate.text(), dailyLook(kDate));
    game.enter(LevelId::daily());
    eng::Scene& scene = game.engine().scene();
    eng::GameObject* blocks = scene.find("Blocks");
    eng::GameObject* pigs = scene.find("Pigs");
    ASSERT_TRUE(blocks && pigs);
    ASSERT_EQ(blocks->childCount(), 1u);  // the building, holding its blocks
    const eng::GameObject& building = blocks->child(0);
    ASSERT_EQ(building.childCount(), design.blocks.size());
    for (std::size_t i = 0; i < design.blocks.size(); ++i) {
      const eng::Vec3 at = building.child(i).position();
      EXPECT_NEAR(at.x, (design.buildingX + design.blocks[i].x) / 1000.0f, 1e-3f) << i;
      EXPECT_NEAR(at.y, (design.buildingY + design.blocks[i].y) / 1000.0f, 1e-3f) << i;
    }
    ASSERT_EQ(pigs->childCount(), design.pigs.size());
    EXPECT_NEAR(pigs->child(0).position().x, design.pigs[0].x / 1000.0f, 1e-3f);
    EXPECT_EQ(game.birds(LevelId::daily()), design.birds);
    EXPECT_EQ(game.reference(LevelId::daily()), design.score);
  }
}

// Lines that clear, fail and tap, and seeds that move only what is cosmetic.
TEST(DailyMaker, AnAttemptInThisProcessPlaysAsAForkedOne) {
  const LevelDesign design = designFor(kDate, 0);
  const std::vector<Attempt> attempts = {
      {LevelId::daily(), {*parseShot("-0.510,-0.934@1.18"), *parseShot("-0.884,-0.437@0.84")}, 1},
      {LevelId::daily(), {*parseShot("-0.510,-0.934@1.18"), *parseShot("-0.884,-0.437@0.84")}, 3},
      {LevelId::daily(), {*parseShot("-0.3,0"), *parseShot("-0.3,0"), *parseShot("-0.3,0")}, 1},
      {LevelId::daily(), {*parseShot("-1.1,-0.2@0.5"), *parseShot("-0.9,-0.6@1.0")}, 2},
  };
  HeadlessGame zygote;
  zygote.addDaily(design, kDate.text(), dailyLook(kDate));
  std::vector<Outcome> forked(attempts.size());
  playForked(zygote, attempts, 2, [&](std::size_t i, const Outcome& o) { forked[i] = o; });
  for (std::size_t i = 0; i < attempts.size(); ++i) {
    SCOPED_TRACE(i);
    // Two games made one after the other in one process: nothing of the first reaches the second.
    const Outcome first = playDailyInProcess(design, kDate, attempts[i]);
    expectSame(first, forked[i]);
    expectSame(playDailyInProcess(design, kDate, attempts[i]), first);
  }
  EXPECT_TRUE(forked[0].cleared);
  EXPECT_FALSE(forked[2].cleared);
}

TEST(DailyMaker, ADateMakesOneLevelAndProofOnEveryRunAndItClearsTheLevel) {
  DailySettings one;
  const MadeDaily made = makeDaily(kDate, one);
  DailySettings three = one;
  three.workers = 3;
  const MadeDaily again = makeDaily(kDate, three);
  EXPECT_EQ(again.candidate, made.candidate);
  EXPECT_EQ(texts(again.proof), texts(made.proof));
  EXPECT_EQ(again.rating.text(), made.rating.text());
  EXPECT_TRUE(made.rating.sturdy);
  EXPECT_TRUE(made.outcome.cleared);
  // The proof, played afresh as the game plays it.
  const Outcome replay = playDailyInProcess(designFor(kDate, made.candidate), kDate, {LevelId::daily(), made.proof});
  EXPECT_TRUE(replay.cleared);
  EXPECT_EQ(replay.score, made.outcome.score);
}

TEST(DailyRecord, ReadsBackWhatItWroteAndNothingElse) {
  const DailyRecord record{kDate, 2, {*parseShot("-0.510,-0.934@1.18"), *parseShot("-0.884,-0.437")}, "ease 50%"};
  const auto back = DailyRecord::parse(kDate, record.text());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->candidate, 2);
  EXPECT_EQ(texts(back->proof), texts(record.proof));
  EXPECT_EQ(back->rating, record.rating);
  for (const char* bad : {"", "{}", "[1]", R"({"candidate": -1, "proof": []})", R"({"candidate": 1, "proof": [3]})",
                          R"({"candidate": 1, "proof": ["x"]})", R"({"candidate": "1", "proof": []})", "{"})
    EXPECT_FALSE(DailyRecord::parse(kDate, bad)) << bad;
  eng::Log log(eng::Log::Echo::silent);
  eng::Store store(":memory:", log);
  EXPECT_FALSE(storedDaily(store, kDate));
  storeDaily(store, record);
  ASSERT_TRUE(storedDaily(store, kDate));
  EXPECT_EQ(storedDaily(store, kDate)->candidate, 2);
  EXPECT_FALSE(storedDaily(store, {2027, 1, 2}));
}

}  // namespace
