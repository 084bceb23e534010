#include "options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/sdl/screenshot_path.h"

namespace {

TEST(Options, WindowAndScreenshot) {
  Options o = parseOptions({"--window", "800x480", "--fullscreen", "--screenshot", "out.png", "--scene", "Demo"});
  EXPECT_EQ(o.windowWidth, 800);
  EXPECT_EQ(o.windowHeight, 480);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.scene, "Demo");
  Options d = parseOptions({});
  EXPECT_EQ(d.windowWidth, 1280);
  EXPECT_EQ(d.windowHeight, 720);
  EXPECT_FALSE(d.fullscreen);
  EXPECT_FALSE(d.sound);
  EXPECT_TRUE(parseOptions({"--headless", "--sound"}).sound);
}

TEST(Options, BadWindowSizesAreUsageErrors) {
  for (const char* bad : {"800", "800x", "x600", "0x600", "800x-1", "axb"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(parseOptions({"--window", bad}), UsageError);
  }
  EXPECT_THROW(parseOptions({"--screenshot"}), UsageError);
}

TEST(Options, LevelsCountFromOneAsTheButtonsShowThem) {
  Options o = parseOptions({"--level", "2-3"});
  ASSERT_TRUE(o.level);
  EXPECT_EQ(o.level->map, 1);
  EXPECT_EQ(o.level->level, 2);
  EXPECT_EQ(parseOptions({"--level", "10-10"}).level->level, 9);
  for (const char* bad : {"2", "0-1", "1-0", "a-b", "2-", "-3", "1-2-3"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(parseOptions({"--level", bad}), UsageError);
  }
}

TEST(Options, PressesKeepTheirOrderDelaysAndTheShotsBeforeThem) {
  Options o = parseOptions({"--press", "Map1", "--shot", "-1,0", "--press", "PausePanel/ResumeButton@2.5"});
  ASSERT_EQ(o.presses.size(), 2u);
  EXPECT_EQ(o.presses[0].name, "Map1");
  EXPECT_EQ(o.presses[0].delay, 0.5f);
  EXPECT_EQ(o.presses[0].shotsBefore, 0u);
  EXPECT_EQ(o.presses[1].name, "PausePanel/ResumeButton");
  EXPECT_EQ(o.presses[1].delay, 2.5f);
  EXPECT_EQ(o.presses[1].shotsBefore, 1u);
  for (const char* bad : {"", "@1", "Map1@", "Map1@-1", "/Map1", "Map1/", "Map1@x"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(parseOptions({"--press", bad}), UsageError);
  }
}

TEST(ScreenshotPath, NamesAreNewFilesInTheFolder) {
  auto dir = std::filesystem::temp_directory_path() / ("slingfall-shots-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto first = eng::timestampedScreenshot(dir);
  EXPECT_EQ(first.parent_path(), dir);
  EXPECT_EQ(first.extension(), ".png");
  std::ofstream(first) << "taken";
  auto second = eng::timestampedScreenshot(dir);
  EXPECT_NE(first, second);
  std::filesystem::remove_all(dir);
}

}  // namespace
