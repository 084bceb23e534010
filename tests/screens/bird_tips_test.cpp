// A tip on each special bird, on the first level that has it, closed for good by
// TipButton until the progress is reset.
#include "screens/bird_tips.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "presentation/label.h"
#include "screens/home_scene_fixture.h"
#include "screens/home_script.h"
#include "screens/progress_keys.h"

namespace {

namespace keys = progress_keys;

class BirdTipsTest : public HomeSceneTest {
 protected:
  BirdTipScript& tips() { return *object("Screens").getComponent<BirdTipScript>(); }
  bool tipShown() { return shown("Canvas/PlayingPanel/TipPanel"); }
  std::string words() { return labelOf(object("Canvas/PlayingPanel/TipPanel/Words"))->text; }
  // The tips a level shows, each closed in turn: the bird each names.
  std::vector<std::string> closeAll() {
    static const char* const kBirds[] = {"yellow", "blue", "black", "white"};
    std::vector<std::string> seen;
    for (int guard = 0; tipShown() && guard < 5; ++guard) {
      for (const char* bird : kBirds)
        if (words().find(std::string("The ") + bird + " bird") == 0) seen.push_back(bird);
      tips().Close();
    }
    return seen;
  }
};

// A special bird's tip comes on the first level it flies in, and on no other, even
// one played out of order before it.
TEST_F(BirdTipsTest, EachSpecialBirdIsIntroducedWhereItFirstComes) {
  struct Case {
    int map, level;
    std::vector<std::string> tips;
  } cases[] = {
      {0, 0, {}}, {0, 2, {"yellow", "blue"}}, {0, 9, {}}, {1, 0, {"black", "white"}}, {1, 1, {}}, {2, 9, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.map + 1) + "-" + std::to_string(c.level + 1));
    store().deleteAll();
    openHome();
    enterLevel(c.map, c.level);
    EXPECT_EQ(closeAll(), c.tips);
    EXPECT_FALSE(tipShown());
    for (const std::string& bird : c.tips) {
      std::string name = "Bird" + bird;
      name[4] = static_cast<char>(std::toupper(name[4]));
      EXPECT_EQ(keys::read(store(), keys::Tip(name)), 1) << name;
    }
  }
}

TEST_F(BirdTipsTest, AClosedTipStaysClosedAcrossRunsUntilAReset) {
  openHome();
  enterLevel(0, 2);
  ASSERT_TRUE(tipShown());
  tips().Close();
  EXPECT_TRUE(tipShown()) << "the level's second tip";
  enterLevel(0, 2);
  EXPECT_TRUE(tipShown()) << "the second tip, never closed, comes again";
  tips().Close();
  EXPECT_FALSE(tipShown());
  openHome();  // as a new run reads the same store
  enterLevel(0, 2);
  EXPECT_FALSE(tipShown());
  HomeScript::Instance->ResetYes();
  enterLevel(0, 2);
  EXPECT_TRUE(tipShown());
}

}  // namespace
