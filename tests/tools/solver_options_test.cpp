// The solver's own command line: numbers it cannot search with are usage errors,
// and a report it cannot write is a failure, not a silent success.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

int solve(const std::string& args) {
  const std::string cmd = std::string(SLINGFALL_SOLVER) + " " + args + " >/dev/null 2>&1";
  return WEXITSTATUS(std::system(cmd.c_str()));
}

TEST(SolverOptions, NonFiniteNumbersAreUsageErrors) {
  for (const char* args : {"--budget inf", "--budget nan", "--budget -inf"}) EXPECT_EQ(solve(args), 2) << args;
}

TEST(SolverOptions, AReportThatCannotBeWrittenFails) {
  EXPECT_EQ(solve("--level 1-1 --budget 0 --sample 1 --workers 1 --report /dev/full"), 1);
}

}  // namespace
