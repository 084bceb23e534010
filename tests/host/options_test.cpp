/*
 * Pins how a list of command-line words becomes an Options value, and which words are refused by
 * throwing UsageError. The parsing tests call parseOptions afresh for each case, so nothing
 * carries over from one case to the next. The last test stands apart: it checks the file names
 * that timestampedScreenshot gives out, in a folder made for it.
 */
#include "host/options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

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
  // The option is the last word here, so there is no value left to read.
  EXPECT_THROW(parseOptions({"--screenshot"}), UsageError);
}

// Each is refused before anything runs, with the value it objects to in the message.
TEST(Options, ValuesThatCannotBeMeantAreUsageErrorsNamingThem) {
  // Each row is an option and its value, and the loop reads both. 1e-30 and 5 are positive and
  // finite, so --dt needs a bound at either end, not just a check of the sign.
  const std::vector<std::vector<std::string>> cases = {
      {"--shot", "inf,-inf"},
      {"--shot", "nan,0"},
      {"--shot", "0,nan"},
      {"--shot", "-0.9,-0.5@nan"},
      {"--shot", "-0.9,-0.5@inf"},
      {"--dt", "inf"},
      {"--dt", "nan"},
      {"--dt", "1e-30"},
      {"--dt", "0"},
      {"--dt", "-0.016"},
      {"--dt", "5"},
      {"--screenshot", "shot.bmp"},
      {"--screenshot", "shot"},
      {"--screenshot", "shot.png.txt"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    try {
      parseOptions(args);
      // Reached only when parseOptions returns; without it an accepted value would pass unnoticed,
      // since the check on the message sits in the catch.
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
      EXPECT_NE(std::string(e.what()).find("\"" + args[1] + "\""), std::string::npos) << e.what();
    }
  }
  for (const char* option : {"--scene", "--data-dir", "--log"}) {
    SCOPED_TRACE(option);
    EXPECT_THROW(parseOptions({option, ""}), UsageError);
  }
}

TEST(Options, SensibleValuesPass) {
  Options o = parseOptions({"--dt", "0.016666667", "--shot", "-0.9,-0.5@0.6", "--screenshot", "dir/x.png"});
  EXPECT_FLOAT_EQ(*o.dt, 0.016666667f);
  ASSERT_EQ(o.shots.size(), 1u);
  EXPECT_FLOAT_EQ(*o.shots[0].tapAfter, 0.6f);
  EXPECT_EQ(o.screenshot, "dir/x.png");
}

TEST(Options, LevelsCountFromOneAsTheButtonsShowThem) {
  Options o = parseOptions({"--level", "2-3"});
  ASSERT_TRUE(o.level);
  EXPECT_EQ(o.level->map, 1);
  EXPECT_EQ(o.level->level, 2);
  // A two-digit number is read whole, so 10 becomes the index 9. A 0 is refused below, as it would
  // become -1.
  EXPECT_EQ(parseOptions({"--level", "10-10"}).level->level, 9);
  for (const char* bad : {"2", "0-1", "1-0", "a-b", "2-", "-3", "1-2-3"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(parseOptions({"--level", bad}), UsageError);
  }
}

TEST(Options, DailyTakesADateThatExists) {
  for (const char* option : {"--daily", "--make-daily"}) {
    SCOPED_TRACE(option);
    // 2028 is a leap year and 2027 is not, so 29 February passes here and is refused below: the
    // calendar counts, not only the digits.
    const Options o = parseOptions({option, "2028-02-29"});
    const auto& date = std::string(option) == "--daily" ? o.daily : o.makeDaily;
    ASSERT_TRUE(date);
    EXPECT_EQ(date->text(), "2028-02-29");
    for (const char* bad : {"2027-02-29", "2027-1-1", "27-01-01", "today", ""})
      EXPECT_THROW(parseOptions({option, bad}), UsageError) << bad;
  }
  EXPECT_THROW(parseOptions({"--daily", "2027-01-01", "--level", "1-1"}), UsageError);
}

TEST(Options, PressesKeepTheirOrderDelaysAndTheShotsBeforeThem) {
  Options o = parseOptions({"--press", "Map1", "--shot", "-1,0", "--press", "PausePanel/ResumeButton@2.5"});
  ASSERT_EQ(o.presses.size(), 2u);
  EXPECT_EQ(o.presses[0].name, "Map1");
  EXPECT_EQ(o.presses[0].delay, 0.5f);
  // Counts the shots given earlier on the command line: none before Map1, one before ResumeButton.
  // This is what keeps the order between two separate lists.
  EXPECT_EQ(o.presses[0].shotsBefore, 0u);
  EXPECT_EQ(o.presses[1].name, "PausePanel/ResumeButton");
  EXPECT_EQ(o.presses[1].delay, 2.5f);
  EXPECT_EQ(o.presses[1].shotsBefore, 1u);
  for (const char* bad : {"", "@1", "Map1@", "Map1@-1", "Map1@inf", "Map1@nan", "/Map1", "Map1/", "Map1@x"}) {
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
  // Creating the file is what takes the name. Both calls can fall in the same moment, so the time
  // alone might not tell them apart.
  std::ofstream(first) << "taken";
  auto second = eng::timestampedScreenshot(dir);
  EXPECT_NE(first, second);
  std::filesystem::remove_all(dir);
}

}  // namespace
