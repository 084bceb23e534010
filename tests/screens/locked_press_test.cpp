// A press on a locked map or level answers with a click and a shake, and the
// button stands where it stood once the shake is over, however often it is pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/widgets.h"
#include "screens/home_scene_fixture.h"
#include "screens/level_grid.h"
#include "screens/map_screen.h"
#include "world/level_entry.h"

namespace {

class LockedPressTest : public HomeSceneTest {
 protected:
  // Presses twice, the second mid-shake, and watches the shake through.
  void expectShakeAndClick(eng::GameObject& button, void (*press)(eng::GameObject&)) {
    auto& rect = *button.getComponent<eng::UiRect>();
    const eng::Vec2 home = rect.anchoredPosition;
    stopClick();
    press(button);
    EXPECT_TRUE(clicked());
    frames(5);
    press(button);
    float widest = 0;
    for (int i = 0; i < 40; ++i) {
      frames(1);
      widest = std::max(widest, std::abs(rect.anchoredPosition.x - home.x));
    }
    EXPECT_GT(widest, 5);
    EXPECT_EQ(rect.anchoredPosition, home);
  }
};

TEST_F(LockedPressTest, ALockedMapOrLevelShakesAndClicksAndOpensNothing) {
  openHome();
  SoundManager::Instance(engine())->isSoundH = true;
  HomeScript::Instance(engine())->play();
  expectShakeAndClick(object("Canvas/MapScreen/Maps/Map2"),
                      [](eng::GameObject& b) { b.getComponent<MapSelect>()->Selected(1); });
  EXPECT_TRUE(shown("Canvas/MapScreen"));
  EXPECT_EQ(ChosenLevel::of(engine()).map, 0);

  object("Canvas/MapScreen/Maps/Map1").getComponent<MapSelect>()->Selected(0);
  eng::GameObject& third = NewParentScript::Instance(engine())->levelButtons(0).child(2);
  expectShakeAndClick(third, [](eng::GameObject& b) { b.getComponent<LevelSelect>()->Selected(2); });
  EXPECT_TRUE(shown("Canvas/LevelGrid"));
  EXPECT_EQ(ChosenLevel::of(engine()).level, 0);
}

}  // namespace
