// The solver's own command line: numbers it cannot search with are usage errors,
// and a report it cannot write is a failure, not a silent success.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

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
  for (const char* args : {"--budget inf", "--budget nan", "--budget -inf"}) EXPECT_EQ(solve(args), 2) << args;
}

TEST(SolverOptions, ABudgetInAttemptsGivesTheSameReportEveryRun) {
  const std::string base = std::filesystem::temp_directory_path() / ("solver-report-" + std::to_string(::getpid()));
  std::string reports[2];
  for (int run = 0; run < 2; ++run) {
    // The same name in two folders, since the report names its plot.
    const std::string folder = base + "-" + std::to_string(run);
    std::filesystem::create_directories(folder);
    ASSERT_EQ(solve("--level 1-1 --attempts 150 --sample 20 --workers 3 --report " + folder + "/levels.md"), 0);
    std::ifstream in(folder + "/levels.md");
    reports[run].assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove_all(folder);
  }
  EXPECT_FALSE(reports[0].empty());
  EXPECT_EQ(reports[0], reports[1]);
}

TEST(SolverOptions, AReportThatCannotBeWrittenFails) {
  EXPECT_EQ(solve("--level 1-1 --budget 0 --sample 1 --workers 1 --report /dev/full"), 1);
}

}  // namespace
