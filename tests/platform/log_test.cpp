/*
 * Checks Log against real files in a temporary directory: what reaches the file, how start-up
 * shifts earlier logs along, and what happens when a path is occupied or cannot be opened. The
 * tests build a Log on that directory, write lines and read the files back with contentOf. Stderr
 * is captured before the Log is built, so that messages from its construction are caught too.
 */
#include "platform/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace eng {
namespace {

namespace fs = std::filesystem;

// The process id in the directory name keeps test processes running side by side from deleting
// each other's files.
class LogTest : public testing::Test {
 protected:
  // Leaves the directory absent, not empty: a test that needs it beforehand creates it, and
  // otherwise Log has to.
  void SetUp() override { fs::remove_all(dir_); }
  void TearDown() override { fs::remove_all(dir_); }

  const fs::path dir_ = fs::temp_directory_path() / ("log_test-" + std::to_string(getpid()));
};

// A file that cannot be opened reads as an empty string, so only a comparison with non-empty text
// proves that the file exists.
std::string contentOf(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(LogTest, LinesReachTheFileAsTheyAreWritten) {
  testing::internal::CaptureStderr();
  Log log(dir_ / "log.txt", Log::Echo::silent);
  log.line("first");
  log.line("second");
  // The Log is still open here, so the lines must have left its buffers by the time line()
  // returned.
  EXPECT_EQ(contentOf(dir_ / "log.txt"), "first\nsecond\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(LogTest, StartUpKeepsThreeEarlierRuns) {
  // The temporary Log dies at the end of each pass, which makes every pass a whole run: shift,
  // open, write, close. The fifth pushes run 2 into log.3.txt, and run 1 drops out.
  for (int run = 1; run <= 5; ++run) Log(dir_ / "log.txt", Log::Echo::silent).line("run " + std::to_string(run));
  EXPECT_EQ(contentOf(dir_ / "log.txt"), "run 5\n");
  EXPECT_EQ(contentOf(dir_ / "log.1.txt"), "run 4\n");
  EXPECT_EQ(contentOf(dir_ / "log.2.txt"), "run 3\n");
  EXPECT_EQ(contentOf(dir_ / "log.3.txt"), "run 2\n");
  EXPECT_FALSE(fs::exists(dir_ / "log.4.txt"));
}

// Whatever stands at the log's path or a copy's, unless a regular file, stays where it is.
TEST_F(LogTest, OnlyRegularFilesAreShiftedAlong) {
  struct Case {
    const char* name;
    const char* occupied;  // the path taken by something that is not a log
    void (*make)(const fs::path& at);
  } cases[] = {
      {"folder at the path", "log.txt", [](const fs::path& at) { fs::create_directories(at / "user-file"); }},
      {"folder at a copy", "log.2.txt", [](const fs::path& at) { fs::create_directories(at / "user-file"); }},
      {"link at the path", "log.txt", [](const fs::path& at) { fs::create_symlink("/", at); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // This copy is the witness: had any shifting begun before the refusal, it would now be
    // log.2.txt.
    std::ofstream(dir_ / "log.1.txt") << "earlier\n";
    c.make(dir_ / c.occupied);
    try {
      Log log(dir_ / "log.txt", Log::Echo::silent);
      ADD_FAILURE() << "opened";
    } catch (const LogPathError& e) {
      EXPECT_NE(std::string(e.what()).find((dir_ / c.occupied).string()), std::string::npos) << e.what();
    }
    // symlink_status does not follow links, so in the link case it is the link itself that must
    // still be there.
    const auto left = fs::symlink_status(dir_ / c.occupied);
    EXPECT_TRUE(fs::exists(left));
    EXPECT_FALSE(fs::is_regular_file(left));
    EXPECT_EQ(contentOf(dir_ / "log.1.txt"), "earlier\n");
    EXPECT_FALSE(fs::exists(dir_ / "log.3.txt"));
  }
}

TEST_F(LogTest, FileThatCannotOpenIsReportedOnceAndLinesGoToStderr) {
  fs::create_directories(dir_);
  // Nothing can be created beneath a regular file, so opening fails whatever rights the user
  // running the tests has.
  std::ofstream(dir_ / "plain-file").put('x');
  testing::internal::CaptureStderr();
  Log log(dir_ / "plain-file" / "log.txt");
  log.line("a");
  log.line("b");
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string report = "log: cannot open " + (dir_ / "plain-file" / "log.txt").string();
  // rfind from position 0 can match only at the start, so the report has to come before the lines.
  EXPECT_EQ(err.rfind(report, 0), 0u) << err;
  EXPECT_TRUE(err.ends_with("\na\nb\n")) << err;
  // One newline for the report and one for each line; a report repeated per line would raise the
  // count.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 3);
}

}  // namespace
}  // namespace eng
