// How long a date's daily level takes to make on one core, as the game makes
// it: N dates a week apart from 2027-01-01 (default 6; 30 for the whole check).
// Each level is also checked as --check-levels checks the level files, and its
// proof replayed in a game of its own. Prints a line per date, then
// "daily levels: N distinct, C checked, P cleared by their proof of N, slowest S s".
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "daily_maker.h"
#include "level_check.h"
#include "whole_file.h"

int main(int argc, char** argv) {
  const int dates = argc > 1 ? std::max(1, std::atoi(argv[1])) : 6;
  const auto file = std::filesystem::temp_directory_path() / ("daily-make-" + std::to_string(::getpid()) + ".json");
  std::set<std::string> levels;
  int checked = 0, cleared = 0;
  double slowest = 0;
  for (int week = 0; week < dates; ++week) {
    const CivilDate date = CivilDate::fromDayNumber(CivilDate{2027, 1, 1}.dayNumber() + 7 * week);
    const auto start = std::chrono::steady_clock::now();
    const MadeDaily made = makeDaily(date, DailySettings{});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    slowest = std::max(slowest, seconds);
    levels.insert(levelFileText(made.design));
    writeWholeFile(file, levelFileText(made.design));
    const bool sound = checkLevelFile(SLINGFALL_ASSET_DIR, file).empty();
    const bool clears = playDailyInProcess(made.design, date, {LevelId::daily(), made.proof}).cleared;
    checked += sound ? 1 : 0;
    cleared += clears ? 1 : 0;
    std::string proof;
    for (const Shot& s : made.proof) proof += " " + shotText(s);
    std::printf("%s: layout %d, %s, %s, proof%s clears it: %s; %s; %.1f s\n", date.text().c_str(), made.candidate + 1,
                made.rating.sturdy ? "sturdy" : "NOT sturdy", sound ? "checked" : "CHECKS FAIL", proof.c_str(),
                clears ? "yes" : "NO", made.rating.text().c_str(), seconds);
    std::fflush(stdout);
  }
  std::filesystem::remove(file);
  std::printf("daily levels: %zu distinct, %d checked, %d cleared by their proof of %d, slowest %.1f s\n",
              levels.size(), checked, cleared, dates, slowest);
  return 0;
}
