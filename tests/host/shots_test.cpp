// Shots played through the program's --shot and --until-result, as a level
// designer runs them.
#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <string>
#include <utility>

#include "host/shot_player.h"
#include "support/program_run.h"

namespace {

Played play(const std::string& args, const std::string& frames = "--headless --dt 0.016666667") {
  return runProgram("--scene Playground " + args, programDataDir("shots"), frames);
}

TEST(Shots, AGoodShotClearsTheLevelTheSameWayEveryTime) {
  // The red bird, then the blue one split by a tap 0.6 s after its release.
  const char* shots = "--shot -0.9,-0.5 --shot -1.0,-0.3@0.6 --until-result";
  Played first = play(shots);
  EXPECT_EQ(first.out, "result: cleared score=320\n");
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(play(shots).out, first.out);
  // The seed moves only what is cosmetic, and a pull is in world units at any screen shape.
  for (const char* other : {" --seed 5", " --seed 9 --window 1080x2400", " --window 801x481"})
    EXPECT_EQ(play(shots + std::string(other)).out, first.out) << other;
  // The pull is eased by time passed, so the same shots clear at every display rate.
  for (const char* dt : {"0.033333333", "0.011111111", "0.006944444"})
    EXPECT_EQ(play(shots, std::string("--headless --dt ") + dt).out.rfind("result: cleared", 0), 0u) << dt;
  // A window replays them exactly, at its own pace: a person can repeat them.
  EXPECT_EQ(play(shots, "").out, first.out);
}

TEST(Shots, MissesFailTheLevelAndTooFewShotsLeaveItUndecided) {
  struct Case {
    const char* args;
    const char* out;
    int status;
  } cases[] = {
      // Every bird misses, and a shot too many is ignored.
      {"--shot -0.3,0 --shot -0.3,0 --shot -0.3,0 --shot -0.3,0 --shot -0.3,0 --shot -1,-1 --until-result",
       "result: failed score=0\n", 0},
      {"--shot -0.3,0 --until-result", "result: undecided score=0\n", 1},
      {"--frames 120", "", 0},                 // no shots: the level just runs
      {"--until-result --frames 300", "", 0},  // the player's shots are awaited
  };
  for (const auto& c : cases) {
    Played r = play(c.args);
    EXPECT_EQ(r.out, c.out) << c.args;
    EXPECT_EQ(r.status, c.status) << c.args;
  }
}

// A script that plays by touch presses where the log says, once the view holds still.
TEST(Shots, ABirdAtRestSaysOnceWhereOnTheScreenToTakeIt) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{800, 480}, std::pair{2400, 1080}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const Played r = runProgram("--level 1-1 --frames 240 --window " + size, programDataDir("ready"));
    std::regex said(R"(bird ready at screen (\d+),(\d+))");
    auto lines = std::sregex_iterator(r.log.begin(), r.log.end(), said);
    ASSERT_EQ(std::distance(lines, std::sregex_iterator()), 1) << size << "\n" << r.log;
    const int x = std::stoi((*lines)[1]), y = std::stoi((*lines)[2]);
    // The slingshot stands on the left, above the ground.
    EXPECT_GT(x, 0) << size;
    EXPECT_LT(x, width / 2) << size;
    EXPECT_GT(y, 0) << size;
    EXPECT_LT(y, height) << size;
  }
}

TEST(Shots, AGameLeftPausedIsCalledUndecidedInTheEnd) {
  // Paused as the first bird lands, nothing moves and nothing is decided, and
  // the second shot never comes: only the run's time limit ends it.
  Played r = runProgram("--level 1-1 --shot -1.0,-0.3 --press PauseButton@0.1 --shot -1.0,-0.3 --until-result",
                        programDataDir("paused"), "--headless --dt 0.25");
  EXPECT_NE(r.out.find("result: undecided"), std::string::npos) << r.out;
  EXPECT_EQ(r.status, 1);
}

TEST(Shots, AMalformedShotIsAUsageError) {
  Played r = play("--shot 1:2 --until-result");
  EXPECT_EQ(r.status, 2);
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {{"1,2", true},  {"-0.5,0.25@1.5", true}, {"1", false},
               {"a,b", false}, {"1,2@", false},         {"1,2@-1", false}};
  for (const auto& c : cases) EXPECT_EQ(parseShot(c.text).has_value(), c.ok) << c.text;
  auto tap = parseShot("-0.5,0.25@1.5");
  EXPECT_EQ(tap->dx, -0.5f);
  EXPECT_EQ(*tap->tapAfter, 1.5f);
}

}  // namespace
