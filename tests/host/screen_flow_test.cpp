// A player's way through every screen, scripted with presses and shots as the
// program takes them, and what the progress store holds afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/log.h"
#include "platform/store.h"
#include "program.h"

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

TEST_F(ScreenFlow, FromTheSplashThroughALostLevelToAResetAndAQuit) {
  {
    eng::Log quiet(eng::Log::Echo::silent);
    eng::Store store(dir / "progress.db", quiet);
    store.setString("K_Sound", "True");
    store.setInt("K_Map1", 2);
  }
  press("PlayButton", 2.5f);  // after the splash's two seconds
  press("Map1");
  press("Level1");
  press("PauseButton", 1);
  press("RestartButton");
  for (int i = 0; i < birdsOfFirstLevel(); ++i) options.shots.push_back({-0.3f, 0, std::nullopt});
  press("LevelButton", 10);  // on the game-over screen once the level has come to rest
  press("Escape");           // the grid back to the map screen
  press("Escape");           // and home
  press("ShareButton");
  press("ResetButton");
  press("ResetYesButton");
  press("Escape");  // asks whether to quit
  press("QuitYesButton");
  ASSERT_EQ(run(), 0) << log();
  const std::string lines = log();
  for (const char* line : {"press: QuitYesButton", "Only Android"}) EXPECT_NE(lines.find(line), std::string::npos) << line;
  // Play, the pause screen's Restart and the game-over screen.
  int adverts = 0;
  for (auto at = lines.find("advert requested"); at != std::string::npos; at = lines.find("advert requested", at + 1))
    ++adverts;
  EXPECT_EQ(adverts, 3);
  for (const char* key : {"K_Sound", "K_Map1", "K_Level0", "K_Starr00"}) EXPECT_EQ(stored(key), "absent") << key;

  // Started again: only the first map opens.
  press("PlayButton", 2.5f);
  press("Map2");
  press("Map1");
  press("Level1");
  options.frames = 60 * 8;
  ASSERT_EQ(run(), 0) << log();
  EXPECT_NE(log().find("map 2 is locked"), std::string::npos);
  EXPECT_NE(log().find("press: Level1"), std::string::npos);
}

TEST_F(ScreenFlow, APressOfAButtonNotShownStopsTheRun) {
  press("NextButton", 2.5f);  // the home screen has none
  EXPECT_EQ(run(), 1);
}

}  // namespace
