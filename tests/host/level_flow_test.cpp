// The map screen, the level grid and the levels of HomeScene driven from the
// command line with --level, --press, --shot and --until-result; what a cleared
// level saves is read back from the store's file as any SQLite client reads it.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/program_run.h"
#include "support/stored_solution.h"

namespace {

using Keys = std::map<std::string, int>;

Keys storedKeys(const std::string& dataDir) {
  Keys keys;
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2((dataDir + "/progress.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* row = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, value FROM entry", -1, &row, nullptr), SQLITE_OK);
  while (row && sqlite3_step(row) == SQLITE_ROW)
    keys[reinterpret_cast<const char*>(sqlite3_column_text(row, 0))] = sqlite3_column_int(row, 1);
  sqlite3_finalize(row);
  sqlite3_close(db);
  return keys;
}

class LevelFlow : public testing::Test {
 protected:
  ~LevelFlow() override { std::filesystem::remove_all(dir_); }
  Played play(const std::string& args) { return runProgram(args, dir_); }
  const std::string dir_ = programDataDir("level-flow");
};

// Level 1-1: three red birds; the first shot topples the frame onto the pig.
constexpr const char* kBestShot = "--shot -1.15,-0.30";
constexpr const char* kWeakerShot = "--shot -1.00,-0.20";

TEST_F(LevelFlow, AClearedLevelSavesItsKeysAndAWeakerRunKeepsTheBest) {
  Played best = play(std::string("--level 1-1 ") + kBestShot + " --until-result");
  EXPECT_EQ(best.out, "result: cleared score=125 stars=3\n") << best.err;
  const Keys saved = {{"K_HighScore0", 125}, {"K_Level0", 1}, {"K_Score00", 125}, {"K_Starr00", 3}, {"K_Starrr0", 3}};
  EXPECT_EQ(storedKeys(dir_), saved);

  EXPECT_EQ(play(std::string("--level 1-1 ") + kWeakerShot + " --until-result").out,
            "result: cleared score=75 stars=2\n");
  EXPECT_EQ(storedKeys(dir_), saved);

  // 1-10, the last level of map 1, by its stored solution.
  EXPECT_EQ(play("--level 1-10" + storedShots(1, 10) + " --until-result").out.rfind("result: cleared", 0), 0u);
  const Keys after = storedKeys(dir_);
  EXPECT_EQ(after.at("K_Map1"), 1);
  EXPECT_EQ(after.at("K_Level0"), 9);  // the last index, though levels 2 to 9 were never played
}

// A folder where the store's file belongs: the player reads at the bottom of the
// screen that progress is not kept, and the level plays on and is scored.
TEST_F(LevelFlow, AStoreThatCannotSaveSaysSoOnScreenAndPlayGoesOn) {
  std::filesystem::create_directories(dir_ + "/progress.db");
  EXPECT_EQ(play(std::string("--level 1-1 ") + kBestShot + " --until-result").out,
            "result: cleared score=125 stars=3\n");
  const std::string shot = dir_ + "/shot.png";
  Played r = play("--level 1-1 --frames 60 --screenshot " + shot);  // within the notice's time on screen
  EXPECT_NE(r.log.find("store: cannot open " + dir_ + "/progress.db"), std::string::npos) << r.log;
  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* frame = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(frame, nullptr) << SDL_GetError();
  auto red = [&](int x, int y) {
    return static_cast<const Uint32*>(frame->pixels)[y * frame->pitch / 4 + x] >> 16 & 0xff;
  };
  EXPECT_LT(red(4, frame->h - 4), 32u);  // the notice's dark band
  EXPECT_GT(red(4, frame->h / 2), 32u);  // over the game, not instead of it
  SDL_FreeSurface(frame);
}

TEST_F(LevelFlow, ProgressDoesNotLockALevelEnteredByName) {
  // Map 2 is locked in a fresh store; its first level is played all the same (its stored solution).
  Played r = play("--level 2-1" + storedShots(2, 1) + " --until-result");
  EXPECT_EQ(r.out.rfind("result: cleared", 0), 0u) << r.out << r.err;
  EXPECT_EQ(storedKeys(dir_).at("K_Level1"), 1);
}

TEST_F(LevelFlow, ThePauseButtonOpensThePauseScreen) {
  // Resume is pressed only where it is shown.
  Played r = play("--level 1-1 --press PauseButton --press ResumeButton --frames 150");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.log.find("press: ResumeButton"), std::string::npos) << r.log;
  EXPECT_EQ(play("--level 1-1 --press ResumeButton --frames 150").status, 1);
}

TEST_F(LevelFlow, ALevelThatDoesNotExistIsAUsageErrorNamingThoseThatDo) {
  Played r = play("--level 4-1 --frames 5");
  EXPECT_EQ(r.status, 2);
  for (const char* part : {"4-1", "1-1 1-2 1-3", "1-10 2-1", "3-10"})
    EXPECT_NE(r.err.find(part), std::string::npos) << r.err;
}

// The program opens on its title for two seconds, then the home screen's Play leads to the maps.
constexpr const char* kToTheMaps = "--press PlayButton@2.5 ";

TEST_F(LevelFlow, LockedButtonsDoNothingAndAnOpenLevelIsPlayed) {
  Played r = play(std::string(kToTheMaps) + "--press Map2 --press Map1 --press Level2 --press Level1 " + kBestShot +
                  " --until-result");
  EXPECT_EQ(r.out.rfind("result: cleared", 0), 0u) << r.out << r.err;
  EXPECT_NE(r.log.find("map 2 is locked"), std::string::npos) << r.log;
  EXPECT_NE(r.log.find("level 2 is locked"), std::string::npos) << r.log;
}

TEST_F(LevelFlow, BackFromTheGridReturnsToTheMapScreen) {
  Played r = play(std::string(kToTheMaps) + "--press Map1 --press BackButton --press Map3 --frames 400");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.log.find("map 3 is locked"), std::string::npos) << r.log;
}

TEST_F(LevelFlow, PressingWhatIsNotShownIsAnErrorListingWhatIs) {
  Played r = play(std::string(kToTheMaps) + "--press Level1 --frames 400");
  EXPECT_EQ(r.status, 1);
  for (const char* part : {"Level1", "Map1", "Map2", "Map3", "BackButton"})
    EXPECT_NE(r.err.find(part), std::string::npos) << r.err;
}

}  // namespace
