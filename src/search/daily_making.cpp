// What the program runs with --make-daily: the maker's side of the process the
// game hears the making through (host/daily_process.cpp is the game's side).
#include <cstdio>

#include "daily_maker.h"
#include "host/daily_process.h"

int runDailyMaking(const CivilDate& date) {
  const MadeDaily made = makeDaily(date, DailySettings{}, [](int candidate, double share) {
    std::printf("progress %d %.3f\n", candidate, share);
    std::fflush(stdout);
  });
  if (!made.outcome.cleared) {
    std::printf("failed no layout of %s was cleared\n", date.text().c_str());
    return 1;
  }
  const DailyRecord record{date, made.candidate, made.proof, made.rating.text()};
  std::printf("made %s\n", record.text().c_str());
  return 0;
}
