// The key texts stored progress is read back through, a level's result as it is
// saved, and stored values read within their meaning.
#include "world/progress_keys.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/store.h"

namespace {

namespace keys = progress_keys;

TEST(ProgressKeys, TextsArePrefixMapAndLevelInDecimal) {
  struct Case {
    std::string key, expected;
  } cases[] = {
      {keys::Level(0), "K_Level0"},
      {keys::Level(9), "K_Level9"},
      {keys::Map1(), "K_Map1"},
      {keys::Starr(0, 4), "K_Starr04"},
      {keys::Starr(1, 12), "K_Starr112"},
      {keys::Starr(11, 2), "K_Starr112"},
      {keys::Starrr(2), "K_Starrr2"},
      {keys::Score(3, 10), "K_Score310"},
      {keys::Score(0, 0), "K_Score00"},
      {keys::HighScore(0), "K_HighScore0"},
      {keys::HighScore(10), "K_HighScore10"},
      {keys::Sound(), "K_Sound"},
      {keys::Fails(2, 9), "K_Fails29"},
      {keys::Tip("BirdBlue"), "K_TipBirdBlue"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.key, c.expected);
}

class ProgressStoreTest : public testing::Test {
 protected:
  ~ProgressStoreTest() override { std::filesystem::remove_all(dir_); }
  const std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() / ("progress-keys-" + std::to_string(::getpid()));
  eng::Log log_{eng::Log::Echo::silent};
};

using Keys = std::map<std::string, int>;

// What the store holds of the keys a result writes, for map 0 and 10 levels.
Keys held(const eng::Store& store) {
  Keys out;
  std::vector<std::string> names = {keys::Map1(), keys::Level(0), keys::Starrr(0), keys::HighScore(0)};
  for (int l = 0; l < 10; ++l) names.insert(names.end(), {keys::Starr(0, l), keys::Score(0, l)});
  for (const auto& name : names)
    if (int v = store.getInt(name, -1); v != -1) out[name] = v;
  return out;
}

TEST_F(ProgressStoreTest, AResultKeepsTheBestAndOpensTheNextLevelOrMap) {
  std::filesystem::create_directories(dir_);
  struct Step {
    int level, stars, score;
    Keys after;  // every key written so far
  } steps[] = {
      {3, 2, 150, {{"K_Starr03", 2}, {"K_Score03", 150}, {"K_Starrr0", 2}, {"K_HighScore0", 150}, {"K_Level0", 4}}},
      // Fewer stars and points keep the best; the level key never falls.
      {3, 1, 90, {{"K_Starr03", 2}, {"K_Score03", 150}, {"K_Starrr0", 2}, {"K_HighScore0", 150}, {"K_Level0", 4}}},
      {5,
       3,
       300,
       {{"K_Starr03", 2},
        {"K_Score03", 150},
        {"K_Starr05", 3},
        {"K_Score05", 300},
        {"K_Starrr0", 5},
        {"K_HighScore0", 450},
        {"K_Level0", 6}}},
      {3,
       3,
       150,
       {{"K_Starr03", 3},
        {"K_Score03", 150},
        {"K_Starr05", 3},
        {"K_Score05", 300},
        {"K_Starrr0", 6},
        {"K_HighScore0", 450},
        {"K_Level0", 6}}},
      // The map's last level opens the next map and keeps its own key at the last index.
      {9,
       1,
       10,
       {{"K_Starr03", 3},
        {"K_Score03", 150},
        {"K_Starr05", 3},
        {"K_Score05", 300},
        {"K_Starr09", 1},
        {"K_Score09", 10},
        {"K_Starrr0", 7},
        {"K_HighScore0", 460},
        {"K_Level0", 9},
        {"K_Map1", 1}}},
  };
  {
    eng::Store store(dir_ / "progress.db", log_);
    for (const auto& s : steps) {
      keys::save(store, {.map = 0, .level = s.level, .levels = 10, .stars = s.stars, .score = s.score});
      EXPECT_EQ(held(store), s.after) << "level " << s.level;
    }
    store.setInt(keys::Map1(), 3);
    keys::save(store, {.map = 0, .level = 9, .levels = 10, .stars = 1, .score = 10});
    EXPECT_EQ(store.getInt(keys::Map1(), 0), 3);  // already further on
  }
  eng::Store reopened(dir_ / "progress.db", log_);
  EXPECT_EQ(reopened.getInt(keys::Starrr(0), 0), 7);
}

// Values edited by hand, or left by another copy of the game, read as what they
// can mean, and the totals are summed afresh without overflowing.
TEST_F(ProgressStoreTest, StoredValuesAreReadWithinTheirMeaning) {
  std::filesystem::create_directories(dir_);
  eng::Store store(dir_ / "progress.db", log_);
  store.setInts({{keys::Starr(0, 0), INT32_MAX},
                 {keys::Starr(0, 1), -5},
                 {keys::Score(0, 0), INT32_MAX},
                 {keys::Score(0, 1), INT32_MAX},
                 {keys::Score(0, 2), -100},
                 {keys::Level(0), 99},
                 {keys::Map1(), -3},
                 {keys::Starrr(0), 12345},
                 {keys::HighScore(0), -7}});
  EXPECT_EQ(keys::stars(store, 0, 0), 3);
  EXPECT_EQ(keys::stars(store, 0, 1), 0);
  EXPECT_EQ(keys::score(store, 0, 2), 0);
  EXPECT_EQ(keys::openLevel(store, 0, 10), 9);
  EXPECT_EQ(keys::openMap(store), 0);
  EXPECT_EQ(keys::mapStars(store, 0, 10), 3);
  EXPECT_EQ(keys::mapScore(store, 0, 10), 2 * static_cast<std::int64_t>(INT32_MAX));
  keys::save(store, {.map = 0, .level = 4, .levels = 10, .stars = 2, .score = 50});
  EXPECT_EQ(store.getInt(keys::Starrr(0), 0), 5);
  EXPECT_EQ(store.getInt(keys::HighScore(0), 0), INT32_MAX);
  EXPECT_EQ(store.getInt(keys::Level(0), 0), 9);
}

}  // namespace
