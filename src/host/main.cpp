// The program: parse the options, then run the window (or headless) host.
#include <SDL_main.h>  // on Android and Windows SDL starts the program through SDL_main

#include <iostream>

#include "host/daily_process.h"
#include "host/options.h"
#include "host/program.h"

int main(int argc, char** argv) {
  Options o;
  try {
    o = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& e) {
    std::cerr << "slingfall: " << e.what() << "\nTry 'slingfall --help'.\n";
    return 2;
  }
  if (o.help) {
    std::cout << usageText();
    return 0;
  }
  if (o.version) {
    std::cout << "slingfall " SLINGFALL_VERSION "\n";
    return 0;
  }
  if (o.makeDaily) return runDailyMaking(*o.makeDaily);
  return runProgram(o, argv[0]);
}
