/*
 * Plays attempts at levels, each in a forked child that starts from the parent's loaded game and
 * so leaves it untouched. The child sends its outcome back through a pipe as raw bytes, and the
 * parent hands it to the caller's callback.
 */
#include "trial.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <vector>
#include <stdexcept>

#include "screens/level_trees.h"
#include "world/game_world.h"

// Runs frames until the player reports an end. This changes the game it is given, which is why
// playForked calls it only in a child.
Outcome playInPlace(HeadlessGame& game, const Attempt& attempt) {
  eng::Engine& engine = game.engine();
  EnterLevel(attempt.level.map, attempt.level.level);
  ShotPlayer player(attempt.shots);
  player.afterFrame(engine);
  const float start = engine.time().time();
  ShotPlayer::Outcome state = ShotPlayer::Outcome::Running;
  while (state == ShotPlayer::Outcome::Running) {
    game.frame();
    player.afterFrame(engine);
    state = player.outcome(player.timeUp(engine));
  }
  Outcome out;
  out.cleared = state == ShotPlayer::Outcome::Cleared;
  // Any other ending leaves the attempt undecided, neither cleared nor failed.
  out.decided = out.cleared || state == ShotPlayer::Outcome::Failed;
  out.score = player.score();
  out.stars = player.stars().value_or(0);
  out.birdsUsed = static_cast<std::int32_t>(player.shotsReleased());
  out.gameSeconds = engine.time().time() - start;
  return out;
}

namespace {

struct Child {
  std::size_t index;
  int pipe;
};

// An attempt takes a few hundredths of a second; one still going after this long
// has hung in the physics and is called undecided.
constexpr unsigned kAttemptWallSeconds = 60;

// The outcome is far smaller than a pipe's buffer, so the child never waits on the parent.
void runChild(HeadlessGame& game, const Attempt& attempt, int pipe, pid_t parent) {
  // Never outlives the solver, however that ends.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The death signal is not sent for a parent that died before the call above; a changed parent id
  // reveals that case.
  if (::getppid() != parent) ::_exit(1);
  ::alarm(kAttemptWallSeconds);
  Outcome out;
  try {
    // Seeds the child's copy only, before the level is entered.
    game.engine().random().seed(attempt.seed);
    out = playInPlace(game, attempt);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", attempt.level.name().c_str(), e.what());
    out = Outcome{};
  }
  // The bytes can go as they are because both ends are the same program. Leaving by _exit skips
  // the exit handlers and stream buffers inherited from the parent.
  const bool written = ::write(pipe, &out, sizeof out) == static_cast<ssize_t>(sizeof out);
  ::_exit(written ? 0 : 1);
}

// A child killed by the alarm has written nothing, so the read comes up short and yields a default
// outcome.
Outcome collect(int pipe) {
  Outcome out;
  if (::read(pipe, &out, sizeof out) != static_cast<ssize_t>(sizeof out)) out = Outcome{};
  ::close(pipe);
  return out;
}

}  // namespace

// At most workers children run at once. The callback runs in the parent, in the order the children
// finish, so callers must go by the index.
void playForked(HeadlessGame& game, const std::vector<Attempt>& attempts, int workers,
                const std::function<void(std::size_t, const Outcome&)>& done) {
  std::map<pid_t, Child> running;
  const pid_t parent = ::getpid();
  auto reapOne = [&] {
    int status = 0;
    const pid_t pid = ::waitpid(-1, &status, 0);
    auto it = running.find(pid);
    // A process id not in the map, or a failed wait, is passed over and the caller's loop waits
    // again.
    if (it == running.end()) return;
    const Child child = it->second;
    running.erase(it);
    done(child.index, collect(child.pipe));
  };
  for (std::size_t i = 0; i < attempts.size(); ++i) {
    while (static_cast<int>(running.size()) >= workers) reapOne();
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("no pipe for an attempt");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("cannot fork an attempt");
    if (pid == 0) {
      ::close(fds[0]);
      // Does not return: every path in it ends in _exit, so a child never goes on with the
      // parent's loop.
      runChild(game, attempts[i], fds[1], parent);
    }
    ::close(fds[1]);
    running[pid] = {i, fds[0]};
  }
  while (!running.empty()) reapOne();
}
