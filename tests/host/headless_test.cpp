// The whole program run headless on the demo scene, as a player's machine would
// run it without a screen.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include <unistd.h>

#include "program.h"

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

}  // namespace
