// A star pops in: from nothing past its size and back, each time it is shown.
#include "presentation/pop_in.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace {

// Checks the pop-in curve at fixed times, then the component on a live object, where hiding and
// showing restarts it and a stopped game clock holds it at zero.
TEST(PopIn, GrowsPastItsSizeThenSettles) {
  PopIn pop;
  // The scale climbs evenly to 1.25 at two thirds, then falls evenly to 1: halfway down, at 5/6,
  // it is 1.125.
  const struct {
    float t, scale;
  } cases[] = {{0, 0}, {1.0f / 3, 0.625f}, {2.0f / 3, 1.25f}, {5.0f / 6, 1.125f}, {1, 1}, {2, 1}};
  for (const auto& c : cases) EXPECT_NEAR(pop.ScaleAt(c.t), c.scale, 1e-5f) << c.t;
}

class PopInTest : public GameTest {};

TEST_F(PopInTest, EachShowingStartsFromNothingOnGameTime) {
  eng::GameObject& star = scene().createObject("Star");
  star.addComponent<PopIn>();
  frames(30);
  EXPECT_FLOAT_EQ(star.localScale().x, 1);
  star.setActive(false);
  star.setActive(true);
  // No frame has run since setActive, so the star is never drawn at its old size.
  EXPECT_FLOAT_EQ(star.localScale().x, 0);
  engine().time().setTimeScale(0);
  frames(30);
  EXPECT_FLOAT_EQ(star.localScale().x, 0);
  engine().time().setTimeScale(1);
  frames(30);
  EXPECT_FLOAT_EQ(star.localScale().x, 1);
}

}  // namespace
