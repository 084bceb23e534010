// The level files' check: each fault a level designer can make, named with its
// file; the content generator rejects the same; the shipped levels have none.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>

#include <unistd.h>

#include "level_check.h"

namespace fs = std::filesystem;

namespace {

// A throwaway assets folder whose levels are the case's and whose templates and scenes are the game's.
class Levels {
 public:
  // The process id keeps test programs running side by side apart. Within one process the path is
  // the same each time, so only one Levels may live at once; a second would wipe the first one's
  // folder.
  Levels() : root_(fs::temp_directory_path() / ("level-check-test-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "levels");
    // Links rather than copies, so the templates and scenes are the game's current ones.
    fs::create_directory_symlink(fs::path(SLINGFALL_ASSET_DIR) / "templates", root_ / "templates");
    fs::create_directory_symlink(fs::path(SLINGFALL_ASSET_DIR) / "scenes", root_ / "scenes");
  }
  // remove_all deletes the two links themselves and does not follow them, so the game's assets
  // stay.
  ~Levels() { fs::remove_all(root_); }
  // Returns the full path, which the generator test passes on to the script. The stream is a
  // temporary, so the file is written and closed before the return. Writing the same map and level
  // again replaces the file.
  fs::path write(int map, int level, const std::string& json) {
    const fs::path folder = root_ / "levels" / ("map" + std::to_string(map));
    fs::create_directories(folder);
    const fs::path file = folder / ("level" + std::to_string(level) + ".json");
    std::ofstream(file) << json;
    return file;
  }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

// A block's "at" counts from the building: with the building at [5, -3.3] this pillar stands at
// [5, -2.3].
const std::string kPillar = R"({"kind": "wood", "at": [0, 1.0], "rotation": 90})";
// A pig's "at" is a place in the world, with no building added.
const std::string kPig = R"({"kind": "BasicSmall", "at": [8, -3.1]})";

// A sound level, a wood pillar (25) and a pig (50), with the case's members in place of its own; an empty
// value leaves the member out.
std::string level(const std::map<std::string, std::string>& changes = {}) {
  // The score must equal the worth of the pieces, here 25 + 50. A case that changes the pieces has
  // to change the score with them, or it shows a second fault: without pigs it is 25.
  std::map<std::string, std::string> members = {{"birds", R"(["BirdRed"])"}, {"slingshot", "[-9, -2.83]"},
                                                {"building", "[5, -3.3]"},   {"blocks", "[" + kPillar + "]"},
                                                {"pigs", "[" + kPig + "]"},  {"score", "75"}};
  // Values are raw JSON text. A key the level lacks is added, which is how the unknown "colour"
  // gets in.
  for (const auto& [key, value] : changes) members[key] = value;
  std::string out;
  // A map runs in key order, so the members come out alphabetically, whatever order `changes` had.
  for (const auto& [key, value] : members)
    if (!value.empty()) out += (out.empty() ? "\"" : ", \"") + key + "\": " + value;
  return "{" + out + "}";
}

// Gives the whole value of "blocks", an array with one upright pillar worth the same 25, so the
// default score still fits.
std::string pillarAt(const std::string& at) { return R"([{"kind": "wood", "rotation": 90, "at": )" + at + "}]"; }
std::string pigAt(const std::string& at) { return R"([{"kind": "BasicSmall", "at": )" + at + "}]"; }

// A faulty case must hold exactly one fault, because the test below counts the problems as well as
// comparing the text.
struct Case {
  const char* what;
  // The whole text of the file rather than a parsed value, so that a case can be broken JSON.
  std::string json;
  std::string problem;      // empty: sound
  bool shapesOnly = false;  // found from the pieces' outlines, which only this check reads
};

std::vector<Case> cases() {
  // The ends belong to the range: a slingshot at [-12.75, 5.79] is sound, while 13 or -3.31 is
  // outside. For a block the sum with the building is measured, so "at" [8, 1.0] gives 8 + 5 = 13,
  // and a height of 9.2 gives 9.2 - 3.3 = 5.9, above 5.79.
  const std::string width = "the world's width, [-12.75, 12.75]", height = "the world's height, [-3.3, 5.79]";
  // Problems name the piece by its place in the file, counted from 0, and then the coordinate, 0
  // for x and 1 for y: "pigs/0/at/1" is the height of the first pig. Scores follow the pieces
  // wherever the score is not the fault being tested. A wood and a stone block with the pig make
  // 25 + 30 + 50 = 105, and the building beyond the edge drops its blocks and scores 50, so that
  // only the building is reported.
  return {
      {"sound", level({{"blocks", "[" + kPillar + R"(, {"kind": "wood", "at": [0, 2.125]}])"}, {"score", "100"}}), ""},
      {"the slingshot on the world's edge and at its top", level({{"slingshot", "[-12.75, 5.79]"}}), ""},
      {"not JSON", "{\"birds\": [", "is not a JSON object"},
      {"not a number", level({{"pigs", pigAt("[8, NaN]")}}), "is not a JSON object"},
      {"no birds", level({{"birds", "[]"}}), "has no birds"},
      {"birds not a list", level({{"birds", R"("BirdRed")"}}), "birds must be a list"},
      {"unknown bird", level({{"birds", R"(["BirdGreen"])"}}), "birds/0: no bird template \"BirdGreen\""},
      {"unknown block", level({{"blocks", R"([{"kind": "glass", "at": [0, 1]}])"}}),
       "blocks/0: no block template for the kind \"glass\""},
      {"a block that is no object", level({{"blocks", "[5]"}}), "blocks/0 must be an object"},
      {"unknown pig", level({{"pigs", R"([{"kind": "BasicHuge", "at": [5, -3]}])"}}),
       "pigs/0: no pig template \"BasicHuge\""},
      {"no pigs", level({{"pigs", "[]"}, {"score", "25"}}), "has no pigs"},
      {"unknown key", level({{"colour", R"("red")"}}), "unknown key \"colour\""},
      {"unknown block key", level({{"blocks", R"([{"kind": "wood", "at": [0, 1.0], "rotation": 90, "life": 3}])"}}),
       "blocks/0: unknown key \"life\""},
      {"unknown pig key", level({{"pigs", R"([{"kind": "BasicSmall", "at": [8, -3.1], "size": 2}])"}}),
       "pigs/0: unknown key \"size\""},
      {"no score", level({{"score", ""}}), "needs \"score\""},
      {"no slingshot", level({{"slingshot", ""}}), "needs \"slingshot\""},
      {"a score short of the pieces", level({{"score", "70"}}), "score is 70, but its blocks and pigs are worth 75"},
      {"stone scored as wood", level({{"blocks", R"([{"kind": "stone", "at": [0, 1.0], "rotation": 90}])"}}),
       "score is 75, but its blocks and pigs are worth 80"},
      {"two pigs scored as one", level({{"pigs", "[" + kPig + R"(, {"kind": "BasicBig", "at": [-4, -2.8]}])"}}),
       "score is 75, but its blocks and pigs are worth 125"},
      {"a score with a fraction", level({{"score", "75.0"}}), "score must be a whole number"},
      {"slingshot beyond the edge", level({{"slingshot", "[-13, -2.83]"}}), "slingshot/0: -13 lies outside " + width},
      {"slingshot under the ground", level({{"slingshot", "[-9, -3.31]"}}),
       "slingshot/1: -3.31 lies outside " + height},
      {"building beyond the edge", level({{"building", "[14, -3.3]"}, {"blocks", "[]"}, {"score", "50"}}),
       "building/0: 14 lies outside " + width},
      {"block placed beyond the edge", level({{"blocks", pillarAt("[8, 1.0]")}}),
       "blocks/0/at/0 plus building/0: 13 lies outside " + width},
      {"block placed above the top", level({{"blocks", pillarAt("[0, 9.2]")}}),
       "blocks/0/at/1 plus building/1: 5.9 lies outside " + height},
      {"block turned too far", level({{"blocks", R"([{"kind": "wood", "at": [0, 1.0], "rotation": 450}])"}}),
       "blocks/0/rotation: 450 lies outside a turn either way, [-360, 360]"},
      {"block turned by a word", level({{"blocks", R"([{"kind": "wood", "at": [0, 1.0], "rotation": "90"}])"}}),
       "blocks/0: rotation must be a number"},
      {"pig beyond the edge", level({{"pigs", pigAt("[13, -3.1]")}}), "pigs/0/at/0: 13 lies outside " + width},
      {"pig under the ground", level({{"pigs", pigAt("[8, -3.4]")}}), "pigs/0/at/1: -3.4 lies outside " + height},
      {"pig past any float", level({{"pigs", pigAt("[8, 3.5e38]")}}), "pigs/0/at/1: 3.5e+38 lies outside " + height},
      {"pig reaching past the edge", level({{"pigs", pigAt("[12.7, -3.1]")}}),
       "pigs/0 (BasicSmall) reaches past " + width, true},
      {"blocks overlapping",
       level({{"blocks", "[" + kPillar + R"(, {"kind": "stone", "at": [0, 1.9]}])"}, {"score", "105"}}),
       "blocks/0 (wood) and blocks/1 (stone) overlap where they are placed", true},
      {"pig inside a block", level({{"pigs", pigAt("[5.1, -2.5]")}}),
       "blocks/0 (wood) and pigs/0 (BasicSmall) overlap where they are placed", true},
      {"block in the ground", level({{"blocks", pillarAt("[0, 0.9]")}}), "blocks/0 (wood) sinks into the ground", true},
  };
}

TEST(LevelCheck, EachFaultIsNamedWithItsFile) {
  for (const Case& c : cases()) {
    // Made anew for each case, so the folder holds that one level and no file of the case before.
    Levels levels;
    levels.write(1, 1, c.json);
    const auto problems = checkLevels(levels.root());
    std::string found;
    // Gathered before any check, so a failure lists every problem found and not just a wrong
    // count.
    for (const LevelProblem& p : problems) found += "\n  " + p.problem;
    if (c.problem.empty()) {
      EXPECT_TRUE(problems.empty()) << c.what << found;
    } else {
      // An ASSERT, because problems[0] is read next and must exist. It ends the whole test, so the
      // cases after a wrong count do not run.
      ASSERT_EQ(problems.size(), 1u) << c.what << found;
      // Compares the file as well as the text; the file is given relative to the assets folder.
      EXPECT_EQ(problems[0], (LevelProblem{"levels/map1/level1.json", c.problem})) << c.what;
    }
  }
}

// The first problem home_scene.py --check prints for each file it rejects, by the file's name.
std::map<std::string, std::string> generatorProblems(const std::vector<fs::path>& files) {
  // The two names are macros that must be string literals, as they are joined to their neighbours
  // at compile time. -B stops Python from writing bytecode files beside the script.
  std::string command = SLINGFALL_PYTHON " -B " SLINGFALL_HOME_SCENE_SCRIPT " --check";
  for (const fs::path& f : files) command += " " + f.string();
  // Closes the pipe on every way out. If popen fails the pointer is null, the loop below is
  // skipped and the map comes back empty.
  std::unique_ptr<FILE, int (*)(FILE*)> out(::popen(command.c_str(), "r"), ::pclose);
  std::map<std::string, std::string> problems;
  std::array<char, 512> line{};
  while (out && std::fgets(line.data(), line.size(), out.get())) {
    const std::string text = line.data();
    // Splits at the first ": ", so "/tmp/x/level4.json: has no birds" is filed under
    // "level4.json". The text keeps the line end that fgets leaves on it.
    const auto colon = text.find(": ");
    problems[fs::path(text.substr(0, colon)).filename().string()] = text.substr(colon + 2);
  }
  return problems;
}

TEST(LevelCheck, TheContentGeneratorRejectsTheSame) {
  Levels levels;
  const auto all = cases();
  std::vector<fs::path> files;
  // Case i becomes level i + 1 of one map, so the file names differ and can serve as keys. All
  // files go to a single run of the script.
  for (std::size_t i = 0; i < all.size(); ++i) files.push_back(levels.write(1, static_cast<int>(i) + 1, all[i].json));
  const auto problems = generatorProblems(files);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const bool rejected = problems.contains(files[i].filename().string());
    // Only whether a file is rejected is compared, not the wording. Sound cases must pass, and so
    // must the shapesOnly ones, since the script does not read outlines.
    EXPECT_EQ(rejected, !all[i].problem.empty() && !all[i].shapesOnly)
        << all[i].what << (rejected ? ": " + problems.at(files[i].filename().string()) : "");
  }
}

TEST(LevelCheck, AMapHoldsAtMostTenLevels) {
  Levels levels;
  // One level more than a map may hold, each sound by itself, so the count is the only fault.
  for (int l = 1; l <= 11; ++l) levels.write(2, l, level());
  // A second map within the limit, which must not be reported. The problem names the folder of the
  // full map, not a file.
  levels.write(1, 1, level());
  const auto problems = checkLevels(levels.root());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], (LevelProblem{"levels/map2", "holds 11 levels; at most 10 fit a map"}));
}

TEST(LevelCheck, TheShippedLevelsAreSound) {
  // Reads the real assets folder and writes nothing. ADD_FAILURE does not stop the test, so one
  // run names every faulty level.
  for (const LevelProblem& p : checkLevels(SLINGFALL_ASSET_DIR)) ADD_FAILURE() << p.file << ": " << p.problem;
}

}  // namespace
