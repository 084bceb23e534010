// A locked button's shake: side to side, dying away, and back where it stood.
#include "presentation/shake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/widgets.h"
#include "support/game_fixture.h"

namespace {

TEST(Shake, SwingsEitherWayWithinADyingAmplitude) {
  Shake shake;
  const struct {
    float t, offset;
  } cases[] = {
      {-0.1f, 0}, {0, 0}, {0.35f / 16, 14 * (1 - 1.0f / 16)}, {0.35f * 3 / 16, -14 * (1 - 3.0f / 16)}, {0.35f / 2, 0},
      {0.35f, 0}, {1, 0}};
  for (const auto& c : cases) EXPECT_NEAR(shake.OffsetAt(c.t), c.offset, 1e-3f) << c.t;
}

class ShakeTest : public GameTest {
 protected:
  eng::GameObject& button() {
    eng::GameObject& b = scene().createObject("Level3");
    b.addComponent<eng::UiRect>().anchoredPosition = {190, 95};
    b.addComponent<Shake>();
    return b;
  }
  static float x(const eng::GameObject& b) { return b.getComponent<eng::UiRect>()->anchoredPosition.x; }
};

TEST_F(ShakeTest, PlayingShakesForAMomentAndSettlesWhereItStood) {
  eng::GameObject& b = button();
  frames(1);
  b.getComponent<Shake>()->Play();
  frames(3);
  EXPECT_GT(std::abs(x(b) - 190), 1);
  // Pressed again while shaking, it starts over from where it stood, not from where it swung to.
  b.getComponent<Shake>()->Play();
  frames(30);
  EXPECT_FLOAT_EQ(x(b), 190);
  EXPECT_EQ(b.getComponent<eng::UiRect>()->anchoredPosition.y, 95);
}

TEST_F(ShakeTest, HiddenWhileShakingItStandsStill) {
  eng::GameObject& b = button();
  frames(1);
  b.getComponent<Shake>()->Play();
  frames(3);
  b.setActive(false);
  EXPECT_FLOAT_EQ(x(b), 190);
}

}  // namespace
