#include "host/daily_process.h"

#include <cstdio>

// The page starts no process, and its one thread is the game's.
std::unique_ptr<DailyMaker> processDailyMaker(const std::filesystem::path&) { return nullptr; }

int runDailyMaking(const CivilDate&) {
  std::printf("failed the page makes no daily level\n");
  return 1;
}

std::filesystem::path thisProgram(const char* argv0) { return argv0; }
