// Damage stages, death and blinking of the destructible pieces.
#include "pieces/piece.h"
#include "world/level_progress.h"

#include <gtest/gtest.h>

#include "particles/particle_system.h"
#include "pieces/block.h"
#include "pieces/pig.h"
#include "presentation/hud.h"
#include "support/game_fixture.h"
#include "support/mini_level.h"
#include "world/game_world.h"

namespace {

class PieceTest : public GameTest {
 protected:
  // The pig gets a life of 10, so that a fifth of it is 2 and the hits below are easy to follow.
  // The cast to a reference throws if the world's first pig is of another type.
  TivPig& loadPig() {
    writeAsset("scenes/Mini.json",
               miniLevel(birdAt("Bird1", -9.15f, -2.03f),
                         pieceAt("Pig", "Characters/Pigs/BasicSmall", 5, -3.1f, R"({"type": "TivPig", "_life": 10})")));
    engine().scenes().loadNow("Mini");
    frames(1);
    return dynamic_cast<TivPig&>(*GameWorldVorrel::Instance(engine())._pigs.at(0).get());
  }
  static std::string shown(const TivPig& pig) { return pig._spriteRenderer->sprite->path; }
};

TEST_F(PieceTest, StagesAtFifthsOfLifeOnePerHit) {
  TivPig& pig = loadPig();
  frames(70);  // settled
  ASSERT_TRUE(pig.IsSoundd);
  const char* expected[] = {"pigs/small_0", "pigs/small_1", "pigs/small_2", "pigs/small_3"};
  // Three hits of 2.5 leave 7.5, 5 and 2.5, each passing the next threshold at 8, 6 and 4. The
  // first stage shows picture 0 again, so the picture's index is one less than the count.
  for (int hit = 0; hit < 3; ++hit) {
    pig.DealDamage(2.5f);
    EXPECT_EQ(shown(pig), expected[hit]);
    EXPECT_EQ(pig._spriteChangedTimes, hit + 1);
  }
  pig.DealDamage(2.5f);
  EXPECT_EQ(shown(pig), expected[3]);
  EXPECT_EQ(GameWorldVorrel::Instance(engine()).GetPigsAvailableAmount(), 0);
  EXPECT_TRUE(pig._destroyEffect->IsShooting());  // died with effect
}

TEST_F(PieceTest, ABigHitPassesOnlyOneStage) {
  TivPig& pig = loadPig();
  frames(70);
  const float before = pig.currentLife();  // landing may have cost a little
  // The hit takes the pig from about 10 to about 1, past several thresholds at once, but the stage
  // moves by one. The small hit after it moves the stage again, although it crosses little life
  // itself.
  pig.DealDamage(9);
  EXPECT_FLOAT_EQ(pig.currentLife(), before - 9);
  EXPECT_EQ(pig._spriteChangedTimes, 1);
  pig.DealDamage(0.5f);
  EXPECT_FLOAT_EQ(pig.currentLife(), before - 9.5f);
  EXPECT_EQ(pig._spriteChangedTimes, 2);
  EXPECT_EQ(shown(pig), "pigs/small_1");
}

TEST_F(PieceTest, HitsBeforeSettlingCountButShowNothing) {
  TivPig& pig = loadPig();
  // Until the pig has settled the stage count rises but the picture stays. After settling, the
  // third hit goes straight to picture 2, since the picture follows the count and the skipped one
  // is not made up for.
  pig.DealDamage(2.5f);
  pig.DealDamage(2.5f);
  EXPECT_FALSE(pig.IsSoundd);
  EXPECT_EQ(pig._spriteChangedTimes, 2);
  EXPECT_EQ(shown(pig), "pigs/small_0");
  frames(70);
  pig.DealDamage(2.5f);
  EXPECT_EQ(shown(pig), "pigs/small_2");
}

TEST_F(PieceTest, DyingWithoutEffectStillTakesThePieceOut) {
  TivPig& pig = loadPig();
  frames(70);
  eng::Ref<eng::GameObject> obj = &pig.gameObject();
  pig.Die(false);
  EXPECT_FALSE(pig._destroyEffect->IsShooting());
  EXPECT_EQ(pig._spriteRenderer->color, (eng::Color{0, 0, 0, 0}));
  EXPECT_FALSE(pig._collider->enabled());
  EXPECT_EQ(pig._rigidBody->velocity(), (eng::Vec2{0, 0}));
  // The hidden piece stays in the scene for the lifetime of its destroy effect, even when the
  // effect is not shown. The lifetime is turned into frames at 60 a second, with two to spare,
  // after which the reference is empty.
  frames(static_cast<int>(pig._destroyEffect->_systemLifetime * 60) + 2);
  EXPECT_FALSE(obj);
}

TEST_F(PieceTest, APieceThatLeavesTheLevelDiesOnce) {
  TivPig& pig = loadPig();
  frames(2);
  // x = 20 is outside the level. Several frames run there, so a check made each frame could book
  // the death more than once.
  pig.gameObject().setPosition({20, 3, 0});
  frames(3);
  EXPECT_TRUE(pig.IsDying);
  EXPECT_EQ(LevelProgress::of(engine()).score(), 50u);  // booked once, though it stays outside until destroyed
}

TEST_F(PieceTest, BlinkingWaitsForIdleAndKeepsItsSchedule) {
  TivPig& pig = loadPig();
  EXPECT_TRUE(pig.IsInvoking("Blink"));
  // The pig is put into its blink state by hand so that it is not idle. Six seconds later a Blink
  // call must still be pending, or the pig would stop blinking for good.
  pig._animator->Play("blink");
  EXPECT_FALSE(pig.IsIdle());
  frames(6 * 60);
  EXPECT_TRUE(pig.IsInvoking("Blink"));
}

TEST_F(PieceTest, APlankThatBreaksOnAPigHurtsItAsAnIntactOneWould) {
  // Indexed by the bool: 0 holds the loss from the intact plank, 1 from the cracked one.
  float lost[2] = {};
  for (bool cracked : {false, true}) {
    SCOPED_TRACE(cracked ? "cracked" : "intact");
    writeAsset("scenes/Mini.json",
               miniLevel(birdAt("Bird1", -9.15f, -2.03f), pieceAt("Plank", "Blocks/RectBig/wood", 0, 0) + "," +
                                                              pieceAt("Pig", "Characters/Pigs/BasicSmall", 3, 0,
                                                                      R"({"type": "TivPig", "_life": 100})")));
    engine().scenes().loadNow("Mini");
    frames(1);
    auto& plank = *scene().find("Plank")->getComponent<BlockVorrel>();
    auto& pig = *scene().find("Pig")->getComponent<TivPig>();
    // Without gravity the plank keeps its speed of 6 until it meets the pig, so the loss should be
    // close to 6. The pig's life of 100 lets it survive both rounds.
    for (GameObjectVorrel* piece : {static_cast<GameObjectVorrel*>(&plank), static_cast<GameObjectVorrel*>(&pig)})
      piece->rigidBody().setGravityScale(0);
    plank.gameObject().setRotation(90);
    frames(1);
    if (cracked) plank.DealDamage(plank.currentLife() - 0.01f);
    const float before = pig.currentLife();
    plank.rigidBody().setVelocity({6, 0});
    ASSERT_TRUE(runUntil([&] { return pig.currentLife() < before; }, 2));
    lost[cracked] = before - pig.currentLife();
    EXPECT_EQ(plank.hasDied(), cracked);
  }
  EXPECT_NEAR(lost[1], lost[0], 0.05f);
  EXPECT_NEAR(lost[0], 6, 0.2f);
}

TEST_F(PieceTest, APieceDiesOnceWhateverCallsItsDeath) {
  TivPig& pig = loadPig();
  frames(2);
  // Three causes of death follow one another: the damage, a direct call and leaving the level.
  // Only one may book the 50 points.
  pig.DealDamage(100);  // dies of its wounds
  pig.Die(true);        // and again, as a second cause in the same frame would
  pig.gameObject().setPosition({20, 3, 0});
  frames(2);  // and it leaves the level
  EXPECT_EQ(LevelProgress::of(engine()).score(), 50u);
  EXPECT_TRUE(pig.hasDied());
}

}  // namespace
