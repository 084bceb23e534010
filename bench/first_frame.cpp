// How long the windowed Playground takes to show its first frame, and the most
// memory the program holds, measured from outside the process: each run starts
// `slingfall --scene Playground --frames N` in a window, reads what it says on
// standard error, and waits for it, reading its peak resident size from the kernel.
// Prints "first frame: <ms>" (median, start until it says the first frame is shown),
// "one-frame run: <ms>" (median, start to exit of a one-frame run), "peak rss:
// <MiB>" (the largest over runs of a few seconds of play), "window frame: <ms>"
// (median over those runs of the time each further frame added, 16.7 at a steady
// 60 a second) and "level peak rss: <MiB>" (the same for the first level, entered
// from HomeScene). Needs a display: run it under xvfb-run where there is none.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr int kPlayFrames = 180;  // three seconds at 60 Hz
constexpr std::pair<const char*, const char*> kPlayground{"--scene", "Playground"};
// Entered from HomeScene as its button does, so both scenes' pictures pass through.
constexpr std::pair<const char*, const char*> kFirstLevel{"--level", "1-1"};
constexpr const char* kShownLine = "video: first frame shown";

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Result {
  double shownMs = -1;  // never said: it did not show a frame
  double exitMs;
  double peakMiB;
  int status;
};

// `where` is "--scene NAME" or "--level M-L".
Result runGame(const std::string& program, std::pair<const char*, const char*> where, const std::string& frames,
               const std::filesystem::path& scratch) {
  const std::string data = (scratch / "data").string(), log = (scratch / "log.txt").string();
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {-1, 0, 0, -1};
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    dup2(pipeEnds[1], STDERR_FILENO);
    if (!std::freopen("/dev/null", "w", stdout)) _exit(126);
    execl(program.c_str(), program.c_str(), where.first, where.second, "--frames", frames.c_str(), "--data-dir",
          data.c_str(), "--log", log.c_str(), static_cast<char*>(nullptr));
    std::perror(program.c_str());
    _exit(127);
  }
  close(pipeEnds[1]);
  Result result{};
  result.shownMs = -1;
  // Read to the end, so the program never waits on a full pipe.
  if (FILE* said = fdopen(pipeEnds[0], "r")) {
    char line[4096];
    while (std::fgets(line, sizeof line, said))
      if (result.shownMs < 0 && std::string(line).starts_with(kShownLine)) result.shownMs = msSince(start);
    std::fclose(said);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  result.exitMs = msSince(start);
  result.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
  result.status = status;
  return result;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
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
  std::vector<double> shown, oneFrame, frame;
  double peak = 0, levelPeak = 0;
  bool failed = false;
  for (int r = 0; r < kRuns; ++r) {
    Result one = runGame(program, kPlayground, "1", scratch);
    Result play = runGame(program, kPlayground, std::to_string(kPlayFrames), scratch);
    Result level = runGame(program, kFirstLevel, std::to_string(kPlayFrames), scratch);
    levelPeak = std::max(levelPeak, level.peakMiB);
    failed = failed || one.status != 0 || play.status != 0 || level.status != 0 || one.shownMs < 0;
    shown.push_back(one.shownMs);
    oneFrame.push_back(one.exitMs);
    frame.push_back((play.exitMs - one.exitMs) / (kPlayFrames - 1));
    peak = std::max({peak, one.peakMiB, play.peakMiB});
  }
  std::filesystem::remove_all(scratch);
  if (failed) {
    std::fprintf(stderr, "first_frame: %s did not run cleanly\n", program.c_str());
    return 1;
  }
  std::printf("first frame: %.0f ms\n", median(shown));
  std::printf("one-frame run: %.0f ms\n", median(oneFrame));
  std::printf("peak rss: %.1f MiB\n", peak);
  std::printf("window frame: %.1f ms\n", median(frame));
  std::printf("level peak rss: %.1f MiB\n", levelPeak);
  return 0;
}
