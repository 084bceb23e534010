// How long the windowed Playground takes to show its first frame, and the most
// memory the program holds, measured from outside the process: each run starts
// `slingfall --frames N` in a window and waits for it, timing the whole run and
// reading the child's peak resident size from the kernel.
// Prints "first frame: <ms>" (median, one frame, start to exit) and "peak rss: <MiB>"
// (the largest over runs of a few seconds of play). Needs a display: run it under
// xvfb-run where there is none.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr const char* kPlayFrames = "180";  // three seconds at 60 Hz

struct Result {
  double ms;
  double peakMiB;
  int status;
};

Result runGame(const std::string& program, const std::string& frames, const std::filesystem::path& scratch) {
  const std::string data = (scratch / "data").string(), log = (scratch / "log.txt").string();
  auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    // Its log goes to the file; what SDL and the sound library print is not wanted here.
    if (FILE* quiet = std::freopen("/dev/null", "w", stdout)) dup2(fileno(quiet), STDERR_FILENO);
    execl(program.c_str(), program.c_str(), "--frames", frames.c_str(), "--data-dir", data.c_str(), "--log",
          log.c_str(), static_cast<char*>(nullptr));
    std::perror(program.c_str());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return {ms, static_cast<double>(usage.ru_maxrss) / 1024.0, status};  // ru_maxrss is in KiB
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = argc > 1 ? argv[1] : SLINGFALL_BINARY;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "first_frame: no display; run it under xvfb-run -a\n");
    return 2;
  }
  const auto scratch = std::filesystem::temp_directory_path() / ("slingfall-first-frame-" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);
  std::vector<double> firstFrame;
  double peak = 0;
  bool failed = false;
  for (int r = 0; r < kRuns; ++r) {
    Result one = runGame(program, "1", scratch), play = runGame(program, kPlayFrames, scratch);
    failed = failed || one.status != 0 || play.status != 0;
    firstFrame.push_back(one.ms);
    peak = std::max({peak, one.peakMiB, play.peakMiB});
  }
  std::filesystem::remove_all(scratch);
  if (failed) {
    std::fprintf(stderr, "first_frame: %s did not run cleanly\n", program.c_str());
    return 1;
  }
  std::sort(firstFrame.begin(), firstFrame.end());
  std::printf("first frame: %.0f ms\n", firstFrame[firstFrame.size() / 2]);
  std::printf("peak rss: %.1f MiB\n", peak);
  return 0;
}
