#pragma once
// Runs the program itself headless with a data folder of its own, as a level
// designer or a script does, and collects what it printed and logged.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct Played {
  std::string out, err, log;
  int status = -1;
};

inline std::string programDataDir(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("slingfall-" + name + "-" + std::to_string(::getpid()))).string();
}

inline std::string readText(const std::string& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// `args` follow the fixed ones: headless, 60 frames a second, seed 1.
// `frames`: how the program is run; empty, in a window (the dummy driver's) at its own pace.
inline Played runProgram(const std::string& args, const std::string& dataDir,
                         const std::string& frames = "--headless --dt 0.016666667") {
  const std::string cmd = std::string(SLINGFALL_BINARY) + " " + frames + " --seed 1 --data-dir " + dataDir + " --log " +
                          dataDir + "/log.txt " + args + " 2>" + dataDir + "/stderr.txt";
  std::filesystem::create_directories(dataDir);
  FILE* p = ::popen(cmd.c_str(), "r");
  Played r;
  std::array<char, 256> buf{};
  while (std::fgets(buf.data(), buf.size(), p)) r.out += buf.data();
  r.status = WEXITSTATUS(::pclose(p));
  r.err = readText(dataDir + "/stderr.txt");
  r.log = readText(dataDir + "/log.txt");
  return r;
}
