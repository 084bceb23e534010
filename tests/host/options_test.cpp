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
