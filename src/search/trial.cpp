#include "trial.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// An attempt takes a few hundredths of a second; one still going after this long
// has hung in the physics and is called undecided.
constexpr unsigned kAttemptWallSeconds = 60;

// What an attempt's process hands back, far smaller than a pipe's atomic write.
struct Record {
  std::size_t index;
  Outcome outcome;
};
static_assert(sizeof(Record) <= PIPE_BUF);

// Whoever made this process, however it ends, takes it along.
void dieWithParent(pid_t parent) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) ::_exit(1);
}

pid_t forkOrThrow() {
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("cannot fork an attempt");
  return pid;
}

Outcome playEntered(HeadlessGame& game, const Attempt& attempt) {
  eng::Engine& engine = game.engine();
  ShotPlayer player(attempt.shots);
  player.afterFrame(engine);
  const float start = engine.time().time();
  Outcome out;
  ShotPlayer::Outcome state = ShotPlayer::Outcome::Running;
  // The loop as a whole: the player's own work after each frame is a small part of it.
  const Clock::time_point playStart = Clock::now();
  while (state == ShotPlayer::Outcome::Running) {
    game.frame();
    player.afterFrame(engine);
    state = player.outcome(engine, player.timeUp(engine));
  }
  out.simulatedSeconds = std::chrono::duration<float>(Clock::now() - playStart).count();
  out.cleared = state == ShotPlayer::Outcome::Cleared;
  out.decided = out.cleared || state == ShotPlayer::Outcome::Failed;
  out.score = player.score(engine);
  out.stars = player.stars(engine).value_or(0);
  out.birdsUsed = static_cast<std::int32_t>(player.shotsReleased());
  out.gameSeconds = engine.time().time() - start;
  return out;
}

void enter(HeadlessGame& game, const Attempt& attempt) {
  game.engine().random().seed(attempt.seed);
  game.enter(attempt.level);
}

// One attempt in a copy of the level as its zygote built it.
[[noreturn]] void runAttempt(HeadlessGame& game, const Attempt& attempt, std::size_t index, int pipe, pid_t zygote) {
  dieWithParent(zygote);
  ::alarm(kAttemptWallSeconds);
  Record record{index, {}};
  try {
    record.outcome = playEntered(game, attempt);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", attempt.level.name().c_str(), e.what());
  }
  const bool written = ::write(pipe, &record, sizeof record) == static_cast<ssize_t>(sizeof record);
  ::_exit(written ? 0 : 1);
}

// Builds the level once, then plays each of its attempts in a copy of itself, up to
// `workers` at once: every attempt starts from the same built level without building it.
[[noreturn]] void runZygote(HeadlessGame& game, const std::vector<Attempt>& attempts,
                            const std::vector<std::size_t>& indices, int workers, int pipe, pid_t solver) {
  dieWithParent(solver);
  int status = 1;
  try {
    enter(game, attempts[indices.front()]);
    const pid_t self = ::getpid();
    int running = 0;
    for (std::size_t i : indices) {
      for (; running >= workers; --running) ::wait(nullptr);
      if (forkOrThrow() == 0) runAttempt(game, attempts[i], i, pipe, self);
      ++running;
    }
    for (; running > 0; --running) ::wait(nullptr);
    status = 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", attempts[indices.front()].level.name().c_str(), e.what());
  }
  ::_exit(status);
}

}  // namespace

Outcome playInPlace(HeadlessGame& game, const Attempt& attempt) {
  enter(game, attempt);
  return playEntered(game, attempt);
}

void playForked(HeadlessGame& game, const std::vector<Attempt>& attempts, int workers,
                const std::function<void(std::size_t, const Outcome&)>& done) {
  // One zygote for each level and seed, in the order they first come.
  struct Group {
    LevelId level;
    std::uint32_t seed;
    std::vector<std::size_t> indices;
  };
  std::vector<Group> groups;
  for (std::size_t i = 0; i < attempts.size(); ++i) {
    const Attempt& a = attempts[i];
    auto it = std::find_if(groups.begin(), groups.end(),
                           [&](const Group& g) { return g.level == a.level && g.seed == a.seed; });
    if (it == groups.end()) it = groups.insert(groups.end(), {a.level, a.seed, {}});
    it->indices.push_back(i);
  }
  const pid_t solver = ::getpid();
  for (const Group& group : groups) {
    const std::vector<std::size_t>& indices = group.indices;
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("no pipe for an attempt");
    const pid_t zygote = forkOrThrow();
    if (zygote == 0) {
      ::close(fds[0]);
      runZygote(game, attempts, indices, workers, fds[1], solver);
    }
    ::close(fds[1]);
    std::vector<bool> reported(attempts.size(), false);
    Record record;
    while (::read(fds[0], &record, sizeof record) == static_cast<ssize_t>(sizeof record)) {
      reported[record.index] = true;
      done(record.index, record.outcome);
    }
    ::close(fds[0]);
    ::waitpid(zygote, nullptr, 0);
    // An attempt that hung past its limit, or crashed, said nothing: undecided.
    for (std::size_t i : indices)
      if (!reported[i]) done(i, Outcome{});
  }
}
