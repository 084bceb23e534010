/*
 * Makes a date's level in a child process whose standard output comes back through a pipe. start()
 * spawns the child, poll() reads what has arrived and turns each whole line into status_, and end
 * of file closes the pipe and reaps the child. One child runs at a time: starting another date
 * stops the one before.
 */
#include "host/daily_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

class ProcessDailyMaker : public DailyMaker {
 public:
  explicit ProcessDailyMaker(std::filesystem::path program) : program_(std::move(program)) {}
  ~ProcessDailyMaker() override { stop(); }
  ProcessDailyMaker(const ProcessDailyMaker&) = delete;
  ProcessDailyMaker& operator=(const ProcessDailyMaker&) = delete;

  void start(const CivilDate& date) override {
    // Asking again for the date in progress keeps the work already done.
    if (child_ > 0 && date == date_) return;
    stop();
    date_ = date;
    status_ = {};
    int fds[2];
    if (::pipe(fds) != 0) return fail("no pipe to hear the maker through");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const std::string program = program_.string(), text = date.text();
    // The list must end in null, and the two strings must outlive the spawn call that points into
    // them.
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>("--make-daily"),
                               const_cast<char*>(text.c_str()), nullptr};
    const int spawned = posix_spawn(&child_, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent then gives up its copy of the write end; while it stayed open, read() would never
    // report end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
      ::close(fds[0]);
      // A failed spawn may leave any value here, and stop() must not signal it.
      child_ = -1;
      return fail("the maker " + program + " cannot start");
    }
    // Non-blocking, so that read() in poll() returns at once when nothing has come.
    fd_ = fds[0];
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
  }

  Status poll() override {
    // After the end, the last status is repeated until the next start.
    if (fd_ < 0) return status_;
    char chunk[512];
    ssize_t n;
    while ((n = ::read(fd_, chunk, sizeof chunk)) > 0) heard_.append(chunk, static_cast<std::size_t>(n));
    // Text without its newline waits for the next read: "progress 0 0.5\nprog" gives one line and
    // keeps "prog".
    for (std::size_t end; (end = heard_.find('\n')) != std::string::npos; heard_.erase(0, end + 1))
      line(heard_.substr(0, end));
    if (n == 0) {  // the maker is done, one way or the other
      stop();
      if (!status_.made && status_.failed.empty()) status_.failed = "the maker stopped before it was done";
    }
    return status_;
  }

 private:
  void line(const std::string& text) {
    int candidate = 0;
    double share = 0;
    if (std::sscanf(text.c_str(), "progress %d %lf", &candidate, &share) == 2) {
      status_.candidate = candidate;
      status_.share = share;
    } else if (text.starts_with("made ")) {
      // "made " is five characters; the rest is the record, read as one of the date asked for.
      status_.made = DailyRecord::parse(date_, text.substr(5));
      if (!status_.made) status_.failed = "the maker's level reads wrong";
    } else if (text.starts_with("failed ")) {
      status_.failed = text.substr(7);
    }
  }

  void fail(const std::string& why) { status_.failed = why; }

  void stop() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    // Only a real child is signalled, as kill() with -1 would reach every process it may. Waiting
    // afterwards leaves no zombie.
    if (child_ > 0) {
      ::kill(child_, SIGTERM);
      ::waitpid(child_, nullptr, 0);
    }
    child_ = -1;
  }

  std::filesystem::path program_;
  CivilDate date_;
  pid_t child_ = -1;
  int fd_ = -1;
  std::string heard_;
  Status status_;
};

}  // namespace

std::unique_ptr<DailyMaker> processDailyMaker(const std::filesystem::path& program) {
  return std::make_unique<ProcessDailyMaker>(program);
}

// The /proc link names the running executable; where it cannot be read, argv0 is resolved against
// the current directory.
std::filesystem::path thisProgram(const char* argv0) {
  std::error_code failed;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", failed);
  return failed ? std::filesystem::absolute(argv0) : self;
}
