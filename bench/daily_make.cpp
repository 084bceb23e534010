// How long a date's daily level takes to make on one core, as the game makes
// it: N dates a week apart from 2027-01-01 (default 6; 30 for the whole check).
// Prints a line per date, then "daily levels: N distinct of N, slowest S s".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "daily_maker.h"

int main(int argc, char** argv) {
  const int dates = argc > 1 ? std::max(1, std::atoi(argv[1])) : 6;
  std::set<std::string> levels;
  double slowest = 0;
  for (int week = 0; week < dates; ++week) {
    const CivilDate date = CivilDate::fromDayNumber(CivilDate{2027, 1, 1}.dayNumber() + 7 * week);
    const auto start = std::chrono::steady_clock::now();
    const MadeDaily made = makeDaily(date, DailySettings{});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    slowest = std::max(slowest, seconds);
    levels.insert(levelFileText(made.design));
    std::printf("%s: layout %d, %s, %s; %.1f s\n", date.text().c_str(), made.candidate + 1,
                made.outcome.cleared ? "proven" : "NOT proven", made.rating.text().c_str(), seconds);
    std::fflush(stdout);
  }
  std::printf("daily levels: %zu distinct of %d, slowest %.1f s\n", levels.size(), dates, slowest);
  return 0;
}
