// The daily level's date, random source and layout: the same numbers for a
// date on every run and machine, and a layout of its own for each date.
#include "daily/daily_design.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <set>
#include <string>

#include "daily/civil_date.h"
#include "daily/split_random.h"
#include "level_check.h"
#include "whole_file.h"

namespace {

TEST(CivilDate, OnlyDatesThatExistParseAndTheirDayNumbersRunOn) {
  struct Case {
    const char* text;
    bool exists;
    std::int64_t day;  // since 1970-01-01
  } cases[] = {
      {"1970-01-01", true, 0},     {"2000-02-29", true, 11016},
      {"2000-03-01", true, 11017}, {"1969-12-31", true, -1},
      {"2027-01-01", true, 20819}, {"2100-02-29", false, 0},
      {"2027-02-29", false, 0},    {"2027-13-01", false, 0},
      {"2027-00-10", false, 0},    {"2027-04-31", false, 0},
      {"2027-4-3", false, 0},      {"2027-04-03x", false, 0},
      {"abcd-ef-gh", false, 0},    {"", false, 0},
      {"+027-04-03", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto d = CivilDate::parse(c.text);
    ASSERT_EQ(d.has_value(), c.exists);
    if (!d) continue;
    EXPECT_EQ(d->dayNumber(), c.day);
    EXPECT_EQ(d->text(), c.text);
    EXPECT_EQ(CivilDate::fromDayNumber(c.day), *d);
  }
  // Every day of four centuries there and back, through the leap days.
  for (std::int64_t day = -73000; day < 73000; day += 1)
    ASSERT_EQ(CivilDate::fromDayNumber(day).dayNumber(), day) << day;
}

// The numbers themselves are pinned: a change of the source would move every day's level.
TEST(SplitRandom, DrawsTheSameNumbersEverywhere) {
  SplitRandom r(0);
  EXPECT_EQ(r.next(), 0xe220a8397b1dcdafull);
  EXPECT_EQ(r.next(), 0x6e789e6aa1b965f4ull);
  SplitRandom ranges(7);
  for (int i = 0; i < 1000; ++i) {
    const std::int32_t v = ranges.between(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LE(v, 3);
    const float u = ranges.unit();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
  }
  EXPECT_EQ(ranges.below(0), 0u);
}

CivilDate weeksAfter(const CivilDate& start, int weeks) {
  return CivilDate::fromDayNumber(start.dayNumber() + 7 * weeks);
}

TEST(DailyDesign, ADateLaysOutTheSameLevelEveryTimeAndDatesDiffer) {
  const CivilDate first{2027, 1, 1};
  std::set<std::string> seen;
  for (int week = 0; week < 30; ++week) {
    const CivilDate date = weeksAfter(first, week);
    SCOPED_TRACE(date.text());
    const std::string level = levelFileText(designFor(date, 0));
    EXPECT_EQ(levelFileText(designFor(date, 0)), level);
    EXPECT_NE(levelFileText(designFor(date, 1)), level) << "the next candidate is another layout";
    EXPECT_TRUE(seen.insert(level).second) << "the same layout as an earlier date";
  }
}

// One date's layout pinned whole, as every machine must lay it out.
TEST(DailyDesign, ADatesLayoutIsPinned) {
  const LevelDesign d = designFor({2027, 1, 1}, 0);
  EXPECT_EQ(d.birds, (std::vector<std::string>{"BirdBlack", "BirdBlue", "BirdWhite"}));
  EXPECT_EQ(d.blocks.size(), 7u);
  EXPECT_EQ(d.pigs.size(), 1u);
  EXPECT_EQ(d.score, 270u);
  const DesignBlock& first = d.blocks.front();
  EXPECT_EQ(first.kind, "stone");
  EXPECT_EQ(first.x, 2750);
  EXPECT_EQ(first.y, 1004);
}

TEST(DailyDesign, EveryLevelHasOneToFourBirdsASpecialOneAndPigsUnderBeams) {
  SplitRandom days(11);
  for (int i = 0; i < 300; ++i) {
    const CivilDate date = CivilDate::fromDayNumber(days.between(0, 60000));
    const LevelDesign d = designFor(date, static_cast<int>(days.below(5)));
    SCOPED_TRACE(date.text());
    ASSERT_GE(d.birds.size(), 1u);
    ASSERT_LE(d.birds.size(), 4u);
    EXPECT_NE(d.birds.front(), "BirdRed");
    ASSERT_FALSE(d.pigs.empty());
    for (const DesignPig& pig : d.pigs) {
      // Some beam lies above the pig, within the reach of its posts.
      bool sheltered = false;
      for (const DesignBlock& b : d.blocks)
        sheltered = sheltered || (!b.upright && b.y + d.buildingY > pig.y && std::abs(b.x - pig.x) < 100 &&
                                  (b.kind == "wood" || b.kind == "stone" || b.kind == "ice" || b.kind == "block" ||
                                   b.kind == "bice" || b.kind == "blockline"));
      EXPECT_TRUE(sheltered) << pig.kind << " at " << pig.x << "," << pig.y;
    }
  }
}

// The checks --check-levels makes of the hand-made levels, made of the layouts:
// a table of dates (leap days, the ends of years and months) and a fuzz of others.
TEST(DailyDesign, TheLevelChecksRejectNoLayout) {
  std::vector<CivilDate> dates;
  for (const char* text :
       {"2024-02-29", "2026-12-31", "2027-01-01", "2027-06-30", "2028-02-29", "1999-12-31", "2038-01-19", "2100-03-01"})
    dates.push_back(*CivilDate::parse(text));
  SplitRandom fuzz(2027);
  for (int i = 0; i < 120; ++i) dates.push_back(CivilDate::fromDayNumber(fuzz.between(-20000, 80000)));
  const auto file = std::filesystem::temp_directory_path() / ("daily-check-" + std::to_string(::getpid()) + ".json");
  for (const CivilDate& date : dates)
    for (int candidate = 0; candidate < 5; ++candidate) {
      writeWholeFile(file, levelFileText(designFor(date, candidate)));
      for (const LevelProblem& p : checkLevelFile(SLINGFALL_ASSET_DIR, file))
        ADD_FAILURE() << date.text() << " candidate " << candidate << ": " << p.problem;
    }
  std::filesystem::remove(file);
}

}  // namespace
