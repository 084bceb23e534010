// The daily level through the program: --daily and the Daily button enter the
// kept level of a date, the program plays it as the solver's games do, and a
// level the program made itself is cleared by the proof it kept.
#include <gtest/gtest.h>

#include <string>

#include "daily/made_daily.h"
#include "daily_maker.h"
#include "platform/log.h"
#include "platform/store.h"
#include "search.h"
#include "support/program_run.h"
#include "world/progress_keys.h"

namespace {

void keep(const std::string& dataDir, const DailyRecord& record) {
  std::filesystem::create_directories(dataDir);
  eng::Log log(eng::Log::Echo::silent);
  eng::Store store(dataDir + "/progress.db", log);
  storeDaily(store, record);
}

std::optional<DailyRecord> kept(const std::string& dataDir, const CivilDate& date) {
  eng::Log log(eng::Log::Echo::silent);
  eng::Store store(dataDir + "/progress.db", log);
  return storedDaily(store, date);
}

std::string options(const std::vector<Shot>& shots) {
  std::string out;
  for (const Shot& s : shots) out += " --shot " + shotText(s);
  return out;
}

// What the solver's game makes of the line, as the program prints it.
std::string inProcess(const CivilDate& date, int candidate, const std::vector<Shot>& shots) {
  const Outcome o = playDailyInProcess(designFor(date, candidate), date, {LevelId::daily(), shots});
  std::string out = std::string("result: ") +
                    (o.cleared   ? "cleared"
                     : o.decided ? "failed"
                                 : "undecided") +
                    " score=" + std::to_string(o.score);
  if (o.cleared) out += " stars=" + std::to_string(o.stars);
  return out + "\n";
}

const std::vector<std::vector<Shot>> kLines = {
    {*parseShot("-1.2,-0.25"), *parseShot("-1.0,-0.5@0.8"), *parseShot("-0.9,-0.6@1.2")},
    {*parseShot("-0.510,-0.934@1.18"), *parseShot("-0.884,-0.437@0.84")},
    {*parseShot("-0.3,0"), *parseShot("-0.3,0"), *parseShot("-0.3,0"), *parseShot("-0.3,0")},
};

TEST(Daily, TheProgramPlaysAKeptLevelAsTheSolversGamesDo) {
  const CivilDate date{2027, 1, 1};
  const std::string dir = programDataDir("daily-kept");
  for (int candidate : {0, 3}) {
    keep(dir, {date, candidate, {}, ""});
    for (const auto& line : kLines) {
      SCOPED_TRACE(options(line));
      const Played r = runProgram("--daily 2027-01-01" + options(line) + " --until-result", dir);
      EXPECT_EQ(r.out, inProcess(date, candidate, line)) << r.log;
    }
  }
}

TEST(Daily, TheDailyButtonOpensTodaysKeptLevel) {
  const CivilDate today = CivilDate::today();
  const std::string dir = programDataDir("daily-button");
  keep(dir, {today, 1, {}, ""});
  const Played r =
      runProgram("--press PlayButton@2.5 --press DailyButton" + options(kLines[0]) + " --until-result", dir);
  // Unless the date turned over between the two.
  if (CivilDate::today() == today) {
    EXPECT_EQ(r.out, inProcess(today, 1, kLines[0])) << r.log;
  }
}

TEST(Daily, ALevelTheProgramMadeIsClearedByItsProofAndRated) {
  const CivilDate date{2027, 1, 1};
  const std::string dir = programDataDir("daily-made");
  std::filesystem::remove_all(dir);
  const Played making = runProgram("--daily 2027-01-01 --frames 1", dir);
  ASSERT_EQ(making.status, 0) << making.log;
  EXPECT_NE(making.log.find("daily 2027-01-01: layout 1, 0%"), std::string::npos) << making.log;
  const auto record = kept(dir, date);
  ASSERT_TRUE(record);
  EXPECT_NE(record->rating.find("(sturdy)"), std::string::npos) << record->rating;
  const Played r = runProgram("--daily 2027-01-01" + options(record->proof) + " --until-result", dir);
  EXPECT_EQ(r.out.rfind("result: cleared", 0), 0u) << r.out << r.log;
  // Its best is kept by its date, apart from the maps'; a map's level played next is the map's again.
  auto stars = [&](const char* key) {
    eng::Log log(eng::Log::Echo::silent);
    return eng::Store(dir + "/progress.db", log).getInt(key, 0);
  };
  const int daily = stars("K_DailyStars2027-01-01");
  EXPECT_GE(daily, 1);
  EXPECT_EQ(stars("K_Starr00"), 0);
  const Played next = runProgram("--daily 2027-01-01" + options(record->proof) +
                                     " --press HomeButton@6 --press PlayButton --press Map1 --press Level1"
                                     " --shot -1.15,-0.30 --until-result",
                                 dir);
  EXPECT_EQ(next.out.rfind("result: cleared", 0), 0u) << next.out << next.log;
  EXPECT_GE(stars("K_Starr00"), 1);
  EXPECT_EQ(stars("K_DailyStars2027-01-01"), daily);
}

// After three failed attempts in a row the hint offers the proof kept with the level.
TEST(Daily, TheHintIsTheProof) {
  const CivilDate date{2027, 1, 1};
  const std::string dir = programDataDir("daily-hint");
  std::filesystem::remove_all(dir);
  keep(dir, {date, 0, {*parseShot("-0.510,-0.934@1.18"), *parseShot("-0.884,-0.437@0.84")}, ""});
  const std::string hint = "--daily 2027-01-01 --press HintButton@1 --frames 120";
  EXPECT_EQ(runProgram(hint, dir).status, 1) << "offered before any failure";
  {
    eng::Log log(eng::Log::Echo::silent);
    eng::Store(dir + "/progress.db", log).setInt(progress_keys::DailyFails("2027-01-01"), 3);
  }
  const Played r = runProgram(hint, dir);
  EXPECT_EQ(r.status, 0) << r.err;
}

// Closed, the panel is gone (a second press finds no close button) while the making goes on unseen.
TEST(Daily, ThePanelOfALevelBeingMadeCloses) {
  const std::string dir = programDataDir("daily-close");
  std::filesystem::remove_all(dir);
  const std::string open = "--press PlayButton@2.5 --press DailyButton --press DailyCloseButton";
  EXPECT_EQ(runProgram(open + " --frames 400", dir).status, 0);
  const Played twice = runProgram(open + " --press DailyCloseButton --frames 400", dir);
  EXPECT_EQ(twice.status, 1);
  EXPECT_NE(twice.err.find("DailyButton"), std::string::npos) << twice.err;  // visible again, on the map screen
}

TEST(Daily, ADateThatIsNoneOrBesideALevelIsAUsageError) {
  for (const char* args : {"--daily 2027-02-30", "--daily tomorrow", "--daily 2027-01-01 --level 1-1"}) {
    const Played r = runProgram(args, programDataDir("daily-usage"));
    EXPECT_EQ(r.status, 2) << args;
  }
}

}  // namespace
