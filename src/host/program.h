#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "host/options.h"
#include "platform/log.h"

// One run of the program: the engine with its window (or headless) and the start
// scene, then frames until the end.
class Program {
 public:
  // A program that cannot start has ended at once; the log or standard error says why.
  Program(Options options, const char* argv0);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // One frame; false once the run has ended.
  bool frame();
  // The process's exit status once the run has ended.
  int finish();

 private:
  struct Running;
  bool start(const char* argv0);
  // False when the step throws, the reason logged.
  template <class Step>
  bool guarded(Step step);

  Options options_;
  std::optional<int> status_;  // set once ended
  std::optional<eng::Log> log_;
  std::unique_ptr<Running> running_;  // after the log, which it writes to
};

// The whole run, frame by frame as the platform has them called; the exit status.
int runProgram(const Options& options, const char* argv0);
