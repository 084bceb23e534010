#pragma once
// The daily level made off the frame loop: in a process of its own, this
// program run with --make-daily, which tells how far it has come line by line.
// A process and not a thread, so that the making shares nothing with the game
// it runs beside (its engines, SDL's state) and cannot slow its frames.
#include <filesystem>
#include <memory>

#include "daily/civil_date.h"
#include "daily/made_daily.h"

// Null where the platform cannot start a process (the web page).
std::unique_ptr<DailyMaker> processDailyMaker(const std::filesystem::path& program);

// What --make-daily runs: makes the date's level on one core, printing
// "progress CANDIDATE SHARE" lines, then "made RECORD" (or "failed WHY"). The
// search defines it where there is one (src/search/daily_making.cpp).
int runDailyMaking(const CivilDate& date);

// The program itself, to start again as the maker.
std::filesystem::path thisProgram(const char* argv0);
