// A tip the first time a bird with a power comes onto the slingshot; closed by its
// button or by the launch, for good, until a reset.
#include "screens/tip_script.h"

#include <gtest/gtest.h>

#include "pieces/bird.h"
#include "platform/widgets.h"
#include "screens/home_scene_fixture.h"
#include "world/game_world.h"
#include "world/progress_keys.h"

namespace {

class TipTest : public HomeSceneTest {
 protected:
  TipScript& tips() { return *scene().findComponent<TipScript>(); }
  bool tipShown() { return shown("Canvas/TipPanel"); }
  // Whether the panel pictures this kind of bird.
  bool pictures(const std::string& kind) {
    const eng::SpriteRef& shown = object("Canvas/TipPanel/Window/Bird").getComponent<eng::Image>()->sprite;
    for (const BirdTip& tip : tips().Tips)
      if (tip.Bird == kind) return shown == tip.Picture;
    return false;
  }
  GameWorldVorrel& world() { return GameWorldVorrel::Instance(engine()); }
  void untilBirdReady() {
    ASSERT_TRUE(runUntil(
        [&] {
          BirdVorrel* b = world().GetCurrentBird();
          return b && !b->JumpToSlingshot && !b->IsFlying;
        },
        10));
    frames(1);
  }
  void launch() {
    BirdVorrel& bird = *world().GetCurrentBird();
    bird.SelectBird();
    bird.gameObject().setPosition(world().SelectPosition() + eng::Vec3{-0.5f, -0.2f, 0});
    bird.LaunchBird();
    frames(1);
  }
};

TEST_F(TipTest, ABirdWithAPowerIsExplainedTheFirstTimeItIsOnTheSlingshot) {
  struct Case {
    int level;  // of the first map
    bool shown;
    const char* kind;
  } cases[] = {{0, false, ""}, {2, true, "BirdYellow"}};
  openHome();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    reenterLevel(0, c.level);
    untilBirdReady();
    EXPECT_EQ(tipShown(), c.shown);
    if (c.shown) {
      EXPECT_TRUE(pictures(c.kind));
    }
  }
}

TEST_F(TipTest, TheLaunchClosesTheTipForGoodAndAResetBringsItBack) {
  openHome();
  enterLevel(0, 2);
  untilBirdReady();
  ASSERT_TRUE(tipShown());
  launch();
  EXPECT_FALSE(tipShown());                                                      // before the power is tapped
  EXPECT_EQ(progress_keys::read(store(), progress_keys::Tip("BirdYellow")), 0);  // not in the flight
  reenterLevel(0, 2);
  EXPECT_EQ(progress_keys::read(store(), progress_keys::Tip("BirdYellow")), 1);
  untilBirdReady();
  EXPECT_FALSE(tipShown());
  store().deleteAll();  // as the home screen's reset does
  reenterLevel(0, 2);
  untilBirdReady();
  EXPECT_TRUE(tipShown());
  tips().CloseTip();
  EXPECT_FALSE(tipShown());
  reenterLevel(0, 2);
  EXPECT_EQ(progress_keys::read(store(), progress_keys::Tip("BirdYellow")), 1);
}

}  // namespace
