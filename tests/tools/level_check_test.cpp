// The level files' check: each fault a level designer can make, named with its
// file; the shipped levels have none.
#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

#include "level_check.h"

namespace fs = std::filesystem;

namespace {

// A throwaway assets folder whose levels are the case's and whose templates and scenes are the game's.
class Levels {
 public:
  Levels() : root_(fs::temp_directory_path() / ("level-check-test-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "levels");
    fs::create_directory_symlink(fs::path(SLINGFALL_ASSET_DIR) / "templates", root_ / "templates");
    fs::create_directory_symlink(fs::path(SLINGFALL_ASSET_DIR) / "scenes", root_ / "scenes");
  }
  ~Levels() { fs::remove_all(root_); }
  void write(int map, int level, const std::string& json) {
    const fs::path folder = root_ / "levels" / ("map" + std::to_string(map));
    fs::create_directories(folder);
    std::ofstream(folder / ("level" + std::to_string(level) + ".json")) << json;
  }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

std::string level(const std::string& birds, const std::string& blocks, const std::string& pigs) {
  return R"({"birds": [)" + birds + R"(], "slingshot": [-9, -2.83], "building": [5, -3.3], "blocks": [)" + blocks +
         R"(], "pigs": [)" + pigs + R"(], "score": 0})";
}

const std::string kPillar = R"({"kind": "wood", "at": [0, 1.0], "rotation": 90})";
const std::string kPig = R"({"kind": "BasicSmall", "at": [8, -3.1]})";

TEST(LevelCheck, EachFaultIsNamedWithItsFile) {
  struct Case {
    const char* what;
    std::string json;
    std::string problem;  // empty: sound
  } cases[] = {
      {"sound", level(R"("BirdRed")", kPillar + R"(, {"kind": "wood", "at": [0, 2.125]})", kPig), ""},
      {"no birds", level("", kPillar, kPig), "has no birds"},
      {"unknown bird", level(R"("BirdGreen")", kPillar, kPig), "birds/0: no bird template \"BirdGreen\""},
      {"unknown block", level(R"("BirdRed")", R"({"kind": "glass", "at": [0, 1]})", kPig),
       "blocks/0: no block template for the kind \"glass\""},
      {"unknown pig", level(R"("BirdRed")", kPillar, R"({"kind": "BasicHuge", "at": [5, -3]})"),
       "pigs/0: no pig template \"BasicHuge\""},
      {"pig beyond the edge", level(R"("BirdRed")", kPillar, R"({"kind": "BasicSmall", "at": [13, -3.1]})"),
       "pigs/0 at (13.00, -3.10) is outside the world (x within 12.75 of 0, above the ground at -3.30)"},
      {"pig under the ground", level(R"("BirdRed")", kPillar, R"({"kind": "BasicSmall", "at": [8, -3.4]})"),
       "pigs/0 at (8.00, -3.40) is outside the world (x within 12.75 of 0, above the ground at -3.30)"},
      {"blocks overlapping", level(R"("BirdRed")", kPillar + R"(, {"kind": "stone", "at": [0, 1.9]})", kPig),
       "blocks/0 (wood) and blocks/1 (stone) overlap where they are placed"},
      {"pig inside a block", level(R"("BirdRed")", kPillar, R"({"kind": "BasicSmall", "at": [5.1, -2.5]})"),
       "blocks/0 (wood) and pigs/0 (BasicSmall) overlap where they are placed"},
      {"block in the ground", level(R"("BirdRed")", R"({"kind": "wood", "at": [0, 0.9], "rotation": 90})", kPig),
       "blocks/0 (wood) sinks into the ground"},
      {"not JSON", "{\"birds\": [", "is not a JSON object"},
  };
  for (const Case& c : cases) {
    Levels levels;
    levels.write(1, 1, c.json);
    const auto problems = checkLevels(levels.root());
    if (c.problem.empty()) {
      EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : problems[0].problem);
    } else {
      ASSERT_EQ(problems.size(), 1u) << c.what;
      EXPECT_EQ(problems[0], (LevelProblem{"levels/map1/level1.json", c.problem})) << c.what;
    }
  }
}

TEST(LevelCheck, AMapHoldsAtMostTenLevels) {
  Levels levels;
  for (int l = 1; l <= 11; ++l) levels.write(2, l, level(R"("BirdRed")", kPillar, kPig));
  levels.write(1, 1, level(R"("BirdRed")", kPillar, kPig));
  const auto problems = checkLevels(levels.root());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], (LevelProblem{"levels/map2", "holds 11 levels; at most 10 fit a map"}));
}

TEST(LevelCheck, TheShippedLevelsAreSound) {
  for (const LevelProblem& p : checkLevels(SLINGFALL_ASSET_DIR)) ADD_FAILURE() << p.file << ": " << p.problem;
}

}  // namespace
