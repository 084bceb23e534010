// The key texts stored progress is read back through, and the best-of rule.
#include "screens/progress_keys.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/log.h"
#include "platform/store.h"

namespace {

namespace keys = progress_keys;

// Pins the exact key texts, then writes and rereads values in a real store file. Map and level are
// joined with no separator, so map 1 level 12 and map 11 level 2 share one text.
TEST(ProgressKeys, TextsArePrefixMapAndLevelInDecimal) {
  struct Case {
    std::string key, expected;
  } cases[] = {
      {keys::Level(0), "K_Level0"},         {keys::Level(9), "K_Level9"},           {keys::Map1(), "K_Map1"},
      {keys::Starr(0, 4), "K_Starr04"},     {keys::Starr(1, 12), "K_Starr112"},     {keys::Starr(11, 2), "K_Starr112"},
      {keys::Starrr(2), "K_Starrr2"},       {keys::Score(3, 10), "K_Score310"},     {keys::Score(0, 0), "K_Score00"},
      {keys::HighScore(0), "K_HighScore0"}, {keys::HighScore(10), "K_HighScore10"}, {keys::Sound(), "K_Sound"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.key, c.expected);
}

class ProgressStoreTest : public testing::Test {
 protected:
  // Runs after a failed check too, so the directory doesn't outlive the test.
  ~ProgressStoreTest() override { std::filesystem::remove_all(dir_); }
  // The process id keeps test processes running at the same time out of each other's files.
  const std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() / ("progress-keys-" + std::to_string(::getpid()));
  eng::Log log_{eng::Log::Echo::silent};
};

TEST_F(ProgressStoreTest, AbsentReadsZeroAndBestOfNeverFalls) {
  std::filesystem::create_directories(dir_);
  {
    // The inner block closes this store before the file is opened again, so the last read comes
    // from disk.
    eng::Store store(dir_ / "progress.db", log_);
    EXPECT_EQ(keys::read(store, keys::Starr(0, 0)), 0);
    // Writing 1 after 2 leaves 2, 3 raises it, and 0 leaves 3.
    struct Step {
      int write, stored;
    } steps[] = {{2, 2}, {1, 2}, {2, 2}, {3, 3}, {0, 3}};
    for (const auto& s : steps) {
      keys::writeBestOf(store, keys::Starr(0, 0), s.write);
      EXPECT_EQ(keys::read(store, keys::Starr(0, 0)), s.stored) << s.write;
    }
  }
  eng::Store reopened(dir_ / "progress.db", log_);
  EXPECT_EQ(keys::read(reopened, keys::Starr(0, 0)), 3);
}

}  // namespace
