// A player's way through every screen, scripted with presses and shots as the
// program takes them, and what the progress store holds afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "host/program.h"
#include "platform/log.h"
#include "platform/store.h"

namespace {

namespace fs = std::filesystem;

class ScreenFlow : public ::testing::Test {
 protected:
  ScreenFlow() { fs::create_directories(dir); }
  ~ScreenFlow() override { fs::remove_all(dir); }

  void press(const std::string& name, float after = 0.5f) {
    options.presses.push_back({name, after, options.shots.size()});
  }
  int run() {
    options.headless = true;
    options.dataDir = dir.string();
    options.logFile = (dir / "log.txt").string();
    options.dt = 1.0f / 60.0f;
    options.frames = 60 * 120;  // a limit; the flow quits well before it
    const int status = runProgram(options, "slingfall");
    options = Options();
    return status;
  }
  std::string log() const {
    std::ifstream in(dir / "log.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static int birdsOfFirstLevel() {
    std::ifstream in(fs::path(SLINGFALL_ASSET_DIR) / "levels/map1/level1.json");
    return static_cast<int>(nlohmann::json::parse(in).at("birds").size());
  }
  std::string stored(const std::string& key) {
    eng::Log quiet(eng::Log::Echo::silent);
    return eng::Store(dir / "progress.db", quiet).getString(key, "absent");
  }

  fs::path dir = fs::temp_directory_path() / ("slingfall-flow-" + std::to_string(::getpid()));
  Options options;
};

TEST_F(ScreenFlow, FromTheTitleThroughAWonAndALostLevelToAResetAndAQuit) {
  {
    eng::Log quiet(eng::Log::Echo::silent);
    eng::Store(dir / "progress.db", quiet).setString("K_Sound", "True");
  }
  press("PlayButton", 2.5f);  // after the title's two seconds
  press("Map1");
  press("Level1");
  options.shots.push_back({-1.15f, -0.3f, std::nullopt});  // clears level 1-1
  press("NextButton", 7);                                  // once the stars are in
  press("PauseButton", 1);
  press("LevelButton");
  press("Level2");  // open now: no "locked" line
  press("PauseButton", 1);
  press("LevelButton");
  press("Level1");
  for (int i = 0; i < birdsOfFirstLevel(); ++i) options.shots.push_back({-0.3f, 0, std::nullopt});
  press("RestartButton", 10);  // on the game-over screen once the level has come to rest
  press("PauseButton", 1);
  press("HomeButton");
  press("ShareButton");
  press("ResetButton");
  press("ResetYesButton");
  press("Escape");  // asks whether to quit
  press("QuitYesButton");
  ASSERT_EQ(run(), 0) << log();
  const std::string lines = log();
  for (const char* line : {"press: QuitYesButton", "blocks before the restart", "Only Android"})
    EXPECT_NE(lines.find(line), std::string::npos) << line;
  EXPECT_EQ(lines.find("is locked"), std::string::npos);
  // Play, the level-complete and the game-over screens; the result screens' Restart asks for none.
  int adverts = 0;
  for (auto at = lines.find("advert requested"); at != std::string::npos; at = lines.find("advert requested", at + 1))
    ++adverts;
  EXPECT_EQ(adverts, 3);
  for (const char* key : {"K_Sound", "K_Map1", "K_Level0", "K_Starr00", "K_Score00"})
    EXPECT_EQ(stored(key), "absent") << key;

  // Started again: only the first map and its first level open.
  press("PlayButton", 2.5f);
  press("Map2");
  press("Map1");
  press("Level2");
  options.frames = 60 * 8;
  ASSERT_EQ(run(), 0) << log();
  for (const char* line : {"map 2 is locked", "level 2 is locked"})
    EXPECT_NE(log().find(line), std::string::npos) << line;
}

TEST_F(ScreenFlow, APressOfAButtonNotShownStopsTheRun) {
  press("NextButton", 2.5f);  // the home screen has none
  EXPECT_EQ(run(), 1);
}

}  // namespace
