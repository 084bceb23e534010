// Every level's stored best solution, replayed: it must clear the level with
// the score and stars it was stored with, the same way every time, and by the
// program itself under any seed and at any screen shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "headless_game.h"
#include "solution_file.h"
#include "support/program_run.h"
#include "trial.h"

namespace {

constexpr int kWorkers = 2;  // as many as a small test machine has

// A level without a stored file is reported and left out, so the remaining levels are still played
// and checked in the same run. Each outcome is then matched to its solution by position, which is
// why the indices below matter.
TEST(Solutions, EveryLevelIsClearedByItsStoredSolution) {
  HeadlessGame game;
  const std::vector<LevelId> levels = game.levels();
  ASSERT_FALSE(levels.empty());
  std::vector<Attempt> attempts;
  // Keyed by the attempt's position in the first round of play, not by level: a level that was
  // left out shifts every later position down by one.
  std::map<std::size_t, Solution> stored;
  for (LevelId level : levels) {
    const auto solution = readSolution(solutionFile(levelsFolder(), level));
    if (!solution) {
      ADD_FAILURE() << level.name() << " has no stored solution " << solutionFile(levelsFolder(), level);
      continue;
    }
    // Must come before the push_back, since the size at this moment is the index the new attempt
    // is about to get.
    stored[attempts.size()] = *solution;
    attempts.push_back({level, solution->shots});
  }
  // Played twice, so a level whose outcome drifts between runs shows.
  const std::size_t once = attempts.size();
  // The copy is needed because inserting a vector's own range into itself is undefined: growing it
  // can invalidate the iterators being read.
  const std::vector<Attempt> again = attempts;
  attempts.insert(attempts.end(), again.begin(), again.end());
  // Sized before play starts, so the callback can store an outcome by index in whatever order the
  // attempts finish.
  std::vector<Outcome> outcomes(attempts.size());
  playForked(game, attempts, kWorkers, [&](std::size_t i, const Outcome& o) { outcomes[i] = o; });
  for (std::size_t i = 0; i < attempts.size(); ++i) {
    // The second round repeats the first in the same order. With 3 attempts in a round, index 4 is
    // the second play of attempt 1, as 4 % 3 = 1. If nothing was stored, the loop does not run and
    // there is no division by zero.
    const Solution& s = stored[i % once];
    const std::string name = attempts[i].level.name();
    EXPECT_TRUE(outcomes[i].cleared) << name;
    EXPECT_EQ(outcomes[i].score, s.score) << name;
    EXPECT_EQ(outcomes[i].stars, s.stars) << name;
  }
}

// One run of the program. The arguments and expected output are set before any thread starts; the
// thread that takes the entry fills in what was played.
struct Replay {
  std::string args, expected;
  Played played;
};

std::string shotArgs(const Solution& solution) {
  std::string shots;
  for (const Shot& s : solution.shots) shots += " --shot " + shotText(s);
  return shots;
}

// Compared for equality with everything in the run's output, so the newline counts and one extra
// line fails the test. A score of 350 with 3 stars gives "result: cleared score=350 stars=3".
std::string resultLine(const Solution& solution) {
  return "result: cleared score=" + std::to_string(solution.score) + " stars=" + std::to_string(solution.stars) + "\n";
}

TEST(Solutions, EachStoredLineGivesOneResultUnderAnySeedAndScreen) {
  struct Run {
    unsigned seed;
    const char* window;
  } runs[] = {{1, "1280x720"}, {7, "2400x1080"}, {13, "1080x2400"}, {20, "800x480"}};
  std::vector<Replay> replays;
  for (LevelId level : HeadlessGame().levels()) {
    const auto solution = readSolution(solutionFile(levelsFolder(), level));
    if (!solution) continue;  // named by the test above
    const std::string shots = shotArgs(*solution);
    const std::string expected = resultLine(*solution);
    for (const Run& run : runs)
      replays.push_back({"--level " + level.name() + " --seed " + std::to_string(run.seed) + " --window " + run.window +
                             shots + " --until-result",
                         expected,
                         {}});
  }
  // The shared counter hands out every index once, and the vector no longer grows, so the threads
  // write to different elements and need no lock.
  std::atomic<std::size_t> next = 0;
  std::vector<std::thread> players;
  for (int w = 0; w < kWorkers; ++w)
    players.emplace_back([&, w] {
      // A folder per worker keeps two programs running at once from sharing data, and emptying it
      // before a run keeps what an earlier run saved out of the next.
      const std::string dir = programDataDir("solutions-" + std::to_string(w));
      // The fetch is part of the condition, so a worker stops on its first index past the end.
      // With 8 replays, 0 to 7 are played and the values 8 and 9 end the two workers.
      for (std::size_t i; (i = next++) < replays.size();) {
        std::filesystem::remove_all(dir);
        replays[i].played = runProgram(replays[i].args, dir);
      }
      std::filesystem::remove_all(dir);
    });
  // The results may be read only after the joins, which make the threads' writes visible here.
  for (std::thread& t : players) t.join();
  for (const Replay& r : replays) EXPECT_EQ(r.played.out, r.expected) << r.args << "\n" << r.played.err;
}

// A person replays a line in a window, whose frames come as the display gives them:
// the lines with taps, the ones most sensitive to when things happen, give the
// stored result there too.
TEST(Solutions, AWindowReplaysTheLinesWithTapsAsStored) {
  constexpr std::size_t kLines = 3;
  std::vector<Replay> replays;
  for (LevelId level : HeadlessGame().levels()) {
    const auto solution = readSolution(solutionFile(levelsFolder(), level));
    // Takes the first kLines lines with taps in level order; once they are found, the remaining
    // levels are passed over.
    if (!solution || replays.size() == kLines) continue;
    const bool taps = std::any_of(solution->shots.begin(), solution->shots.end(),
                                  [](const Shot& s) { return s.tapAfter.has_value(); });
    if (taps)
      replays.push_back(
          {"--level " + level.name() + shotArgs(*solution) + " --until-result", resultLine(*solution), {}});
  }
  std::vector<std::thread> players;
  // The index is captured by value because the loop changes it while the threads run. The list is
  // complete by now, so references into it stay valid.
  for (std::size_t i = 0; i < replays.size(); ++i)
    players.emplace_back([&replays, i] {
      const std::string dir = programDataDir("window-" + std::to_string(i));
      std::filesystem::remove_all(dir);
      replays[i].played = runProgram(replays[i].args, dir, "");
      std::filesystem::remove_all(dir);
    });
  for (std::thread& t : players) t.join();
  // Without this count, too few lines with taps would let the test pass having replayed little or
  // nothing.
  EXPECT_EQ(replays.size(), kLines);
  for (const Replay& r : replays) EXPECT_EQ(r.played.out, r.expected) << r.args << "\n" << r.played.err;
}

// The hint shows a stored line after failed attempts, so the line must mean the same
// however the level was reached: again after a failure, or from the level before.
TEST(Solutions, ALineGivesItsResultAfterARestartOrAnotherLevel) {
  HeadlessGame game;
  // Looks a level up by its name. An unknown name throws, and so does value() when the level has
  // no stored solution, so a case cannot go on with an empty line.
  auto line = [&](const char* name) {
    for (LevelId level : game.levels())
      if (level.name() == name) return readSolution(solutionFile(levelsFolder(), level)).value();
    throw std::invalid_argument(std::string("no level ") + name);
  };
  const std::string restart = " --shot -0.2,-0.1 --press PauseButton@4 --press RestartButton";
  // What is done first, and the level whose stored line is then played. The last two cases play a
  // whole line on another level beforehand, yet the expected output is the single result line of
  // the level named here.
  struct Case {
    std::string before;
    const char* level;
  } cases[] = {
      {"--level 1-2" + restart, "1-2"},
      {"--level 2-3" + restart, "2-3"},
      {"--level 1-1" + shotArgs(line("1-1")) + " --press NextButton@20", "1-2"},
      {"--level 1-10" + shotArgs(line("1-10")) +
           " --press HomeButton@20 --press PlayButton --press Map2 --press Level1",
       "2-1"},
  };
  for (const Case& c : cases) {
    const Solution solution = line(c.level);
    const std::string args = c.before + shotArgs(solution) + " --until-result";
    const std::string dir = programDataDir("again");
    std::filesystem::remove_all(dir);
    const Played played = runProgram(args, dir);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(played.out, resultLine(solution)) << args << "\n" << played.err;
  }
}

// One shot has a tap and one has none, so both forms go through the file. They are compared as
// text, at three decimals for the aim and two for the tap, rather than as raw floats.
TEST(Solutions, AStoredSolutionReadsBackAsWritten) {
  const auto file = std::filesystem::temp_directory_path() / ("solutions-test-" + std::to_string(::getpid()) + ".json");
  const Solution s{{{-0.9f, -0.5f, std::nullopt}, {-1.0f, -0.3f, 0.6f}}, 350, 3};
  writeSolution(file, s);
  const auto back = readSolution(file);
  std::filesystem::remove(file);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->shots.size(), 2u);
  EXPECT_EQ(shotText(back->shots[0]), "-0.900,-0.500");
  EXPECT_EQ(shotText(back->shots[1]), "-1.000,-0.300@0.60");
  EXPECT_EQ(back->score, 350u);
  EXPECT_EQ(back->stars, 3);
  // The file is gone by now: a missing file reads as an empty optional, not an exception, and the
  // tests above count on that to report or skip a level.
  EXPECT_FALSE(readSolution(file));
}

// The bad value sits in the first number, the second and the tap in turn, so a check on just one
// of them would not pass.
TEST(Solutions, AStoredShotOfNonFiniteNumbersIsRefused) {
  const auto file = std::filesystem::temp_directory_path() / ("solutions-bad-" + std::to_string(::getpid()) + ".json");
  for (const char* shot : {"inf,1", "0,nan", "-1,0@inf"}) {
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read; opening it again replaces the previous case.
    std::ofstream(file) << R"({"shots": [")" << shot << R"("], "score": 1, "stars": 1})";
    EXPECT_THROW(readSolution(file), SolutionError) << shot;
  }
  std::filesystem::remove(file);
}

}  // namespace
