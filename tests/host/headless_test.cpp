// The whole program run headless on the demo scene, as a player's machine would
// run it without a screen.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "host/program.h"
#include "support/program_run.h"

namespace {

TEST(Headless, TheDemoRunsAndLeavesAScreenshot) {
  auto dir = std::filesystem::temp_directory_path() / ("slingfall-headless-" + std::to_string(::getpid()));
  Options o;
  o.headless = true;
  o.scene = "Demo";
  o.frames = 30;
  o.windowWidth = 640;
  o.windowHeight = 360;
  o.dataDir = dir.string();
  o.screenshot = (dir / "shot.png").string();
  ASSERT_EQ(runProgram(o, "slingfall"), 0);
  SDL_Surface* shot = IMG_Load(o.screenshot.c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 640);
  EXPECT_EQ(shot->h, 360);
  SDL_FreeSurface(shot);
  std::filesystem::remove_all(dir);
}

TEST(Headless, AMissingSceneFailsCleanly) {
  auto dir = std::filesystem::temp_directory_path() / ("slingfall-headless-missing-" + std::to_string(::getpid()));
  Options o;
  o.headless = true;
  o.scene = "NoSuchScene";
  o.frames = 1;
  o.dataDir = dir.string();
  EXPECT_EQ(runProgram(o, "slingfall"), 1);
  std::filesystem::remove_all(dir);
}

// A frame thousands of pixels across turns pictures larger than SDL's software
// renderer draws on its own (the home screen's pinwheel): the program cuts them
// and shows the frame.
TEST(Headless, AVeryLargeFrameIsDrawn) {
  const std::string dir = programDataDir("headless-large");
  const Played run =
      runProgram("--scene HomeScene --frames 2 --window 6600x6600 --screenshot " + dir + "/shot.png", dir);
  EXPECT_EQ(run.status, 0) << run.err << run.log;
  SDL_Surface* shot = IMG_Load((dir + "/shot.png").c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 6600);
  SDL_FreeSurface(shot);
  std::filesystem::remove_all(dir);
}

// Paths the program cannot use end it with a message and status 1, and leave what
// stands there as it was.
TEST(Headless, UnusablePathsEndTheRunCleanly) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("slingfall-headless-paths-" + std::to_string(::getpid()));
  fs::create_directories(dir / "folder");
  std::ofstream(dir / "folder" / "keep.txt") << "mine";
  std::ofstream(dir / "plain-file") << "x";
  struct Case {
    const char* name;
    void (*set)(Options& o, const fs::path& dir);
  } cases[] = {
      {"log at a folder", [](Options& o, const fs::path& d) { o.logFile = (d / "folder").string(); }},
      {"log at the data folder",
       [](Options& o, const fs::path& d) { o.logFile = o.dataDir = (d / "folder").string(); }},
      {"data folder is a file", [](Options& o, const fs::path& d) { o.dataDir = (d / "plain-file").string(); }},
      {"data folder under a file",
       [](Options& o, const fs::path& d) { o.dataDir = (d / "plain-file" / "x").string(); }},
      {"screenshot two folders down",
       [](Options& o, const fs::path& d) { o.screenshot = (d / "missing" / "deeper" / "x.png").string(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Options o;
    o.headless = true;
    o.scene = "Demo";
    o.frames = 2;
    o.dataDir = (dir / "data").string();
    c.set(o, dir);
    testing::internal::CaptureStderr();
    EXPECT_EQ(runProgram(o, "slingfall"), 1);
    testing::internal::GetCapturedStderr();
    std::ifstream kept(dir / "folder" / "keep.txt");
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "mine");
    EXPECT_FALSE(fs::exists(dir / "folder.1"));
    EXPECT_FALSE(fs::exists(dir / "missing"));
  }
  fs::remove_all(dir);
}

}  // namespace
