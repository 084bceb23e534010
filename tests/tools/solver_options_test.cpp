// The solver's own command line: numbers it cannot search with are usage errors,
// and a report it cannot write is a failure, not a silent success.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

int solve(const std::string& args) {
  const std::string cmd = std::string(SLINGFALL_SOLVER) + " " + args + " >/dev/null 2>&1";
  return WEXITSTATUS(std::system(cmd.c_str()));
}

TEST(SolverOptions, NonFiniteNumbersAreUsageErrors) {
  for (const char* args : {"--budget inf", "--budget nan", "--budget -inf", "--hand 1.5", "--hand many"})
    EXPECT_EQ(solve(args), 2) << args;
}

// Without a search, each stored line's ease: 1-1's stored line clears under any hand but a wild one.
TEST(SolverOptions, EaseAloneMeasuresTheStoredLine) {
  const std::string cmd = std::string(SLINGFALL_SOLVER) + " --ease --level 1-1 --hand 20 --workers 2 2>&1";
  FILE* out = ::popen(cmd.c_str(), "r");
  ASSERT_NE(out, nullptr);
  std::string text;
  char buf[256];
  while (std::fgets(buf, sizeof buf, out)) text += buf;
  EXPECT_EQ(WEXITSTATUS(::pclose(out)), 0);
  EXPECT_EQ(text.rfind("1-1: a hand clears ", 0), 0u) << text;
  EXPECT_NE(text.find(" of 20 attempts\n"), std::string::npos) << text;
}

TEST(SolverOptions, DailyTakesADateAndWriteGoesWithIt) {
  for (const char* args : {"--daily 2027-02-30", "--daily", "--write /dev/null", "--daily 2027-1-1 --write x.json"})
    EXPECT_EQ(solve(args), 2) << args;
}

// The level file it writes is one the checks pass, and it names its proof and rating.
TEST(SolverOptions, DailyWritesTheDatesLevelAndPrintsItsProof) {
  const std::string file = std::filesystem::temp_directory_path() / ("daily-" + std::to_string(::getpid()) + ".json");
  const std::string cmd = std::string(SLINGFALL_SOLVER) + " --daily 2027-01-01 --write " + file + " 2>/dev/null";
  FILE* p = ::popen(cmd.c_str(), "r");
  std::string out;
  char buf[256];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  EXPECT_EQ(WEXITSTATUS(::pclose(p)), 0) << out;
  EXPECT_NE(out.find("\nsolution: -"), std::string::npos) << out;
  EXPECT_NE(out.find("\nrating: ease "), std::string::npos) << out;
  std::ifstream in(file);
  const std::string level{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(level.find("\"birds\""), std::string::npos);
  std::filesystem::remove(file);
}

TEST(SolverOptions, ABudgetInAttemptsGivesTheSameReportEveryRun) {
  const std::string base = std::filesystem::temp_directory_path() / ("solver-report-" + std::to_string(::getpid()));
  std::string reports[2];
  for (int run = 0; run < 2; ++run) {
    // The same name in two folders, since the report names its plot.
    const std::string folder = base + "-" + std::to_string(run);
    std::filesystem::create_directories(folder);
    ASSERT_EQ(solve("--level 1-1 --attempts 150 --sample 20 --hand 10 --workers 3 --report " + folder + "/levels.md"),
              0);
    std::ifstream in(folder + "/levels.md");
    reports[run].assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove_all(folder);
  }
  EXPECT_FALSE(reports[0].empty());
  EXPECT_EQ(reports[0], reports[1]);
}

TEST(SolverOptions, TheNotesUnderAReportsTableAreKept) {
  const std::string folder = std::filesystem::temp_directory_path() / ("solver-notes-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string notes = "\n## Notes\n\nLevel 1-1 was reshaped.\n";
  std::ofstream(folder + "/levels.md") << "# An old table\n" << notes;
  ASSERT_EQ(solve("--level 1-1 --attempts 20 --sample 5 --hand 10 --workers 2 --report " + folder + "/levels.md"), 0);
  std::ifstream in(folder + "/levels.md");
  const std::string report{std::istreambuf_iterator<char>(in), {}};
  std::filesystem::remove_all(folder);
  EXPECT_EQ(report.find("An old table"), std::string::npos);
  ASSERT_GE(report.size(), notes.size());
  EXPECT_EQ(report.substr(report.size() - notes.size()), notes);
}

// A solver killed mid-search takes its attempts with it: none is left spinning.
TEST(SolverOptions, NoAttemptOutlivesAKilledSolver) {
  const pid_t solver = ::fork();
  ASSERT_GE(solver, 0);
  if (solver == 0) {
    ::setpgid(0, 0);  // its own group, so that what it leaves behind can be found
    // A sample long enough that its attempts would go on for many seconds by themselves.
    ::execl(SLINGFALL_SOLVER, SLINGFALL_SOLVER, "--level", "1-1", "--sample", "5000", "--workers", "2",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::setpgid(solver, solver);
  std::this_thread::sleep_for(std::chrono::seconds(2));  // well into the search
  ::kill(solver, SIGKILL);
  ::waitpid(solver, nullptr, 0);
  bool left = true;
  for (int i = 0; i < 200 && left; ++i) {  // a loaded machine may take a while to reap them
    left = ::kill(-solver, 0) == 0;
    if (left) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_FALSE(left) << "processes of the killed solver's group are still running";
}

TEST(SolverOptions, AReportThatCannotBeWrittenFails) {
  EXPECT_EQ(solve("--level 1-1 --budget 0 --sample 1 --workers 1 --report /dev/full"), 1);
}

}  // namespace
