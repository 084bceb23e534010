// The material set-up of blocks and the block's contact rule.
#include "pieces/block.h"
#include "world/level_progress.h"

#include <gtest/gtest.h>

#include "particles/particle_system.h"
#include "pieces/bird.h"
#include "presentation/hud.h"
#include "support/game_fixture.h"
#include "support/mini_level.h"
#include "world/game_world.h"

namespace {

class BlockTest : public GameTest {
 protected:
  // Places one block at the origin from a template under Blocks/. The overrides are component
  // entries in JSON that change the template's values for this piece.
  BlockVorrel& load(const std::string& templ, const std::string& overrides = "") {
    writeAsset("scenes/Mini.json",
               miniLevel(birdAt("Bird1", -9.15f, -2.03f), pieceAt("Block", "Blocks/" + templ, 0, 0, overrides)));
    engine().scenes().loadNow("Mini");
    frames(1);
    return *scene().find("Block")->getComponent<BlockVorrel>();
  }
};

TEST_F(BlockTest, TheMaterialTableGivesEachKindItsValues) {
  struct Case {
    const char* templ;
    float life;
    std::uint32_t points;
    const char* material;
    const char* debris;
    bool polygon;
  } cases[] = {
      {"RectBig/wood", 15, 25, "Wood", "WoodChip", false},
      {"RectBig/stone", 15, 30, "Stone", "StoneChip", false},
      {"SquareSmall/squre", 20, 30, "Ice", "IceShard", false},
      {"RectFat/blockline", 35, 50, "Metal", "MetalBolt", false},
      {"CircleSmall/tipanu", 100, 25, "Wood", "WoodChip", true},
      {"Circle/wheels", 35, 40, "Stone", "StoneChip", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.templ);
    BlockVorrel& block = load(c.templ);
    EXPECT_EQ(block._life, c.life);
    EXPECT_EQ(block.currentLife(), c.life);  // the material's life is the starting life too
    EXPECT_EQ(block._points, c.points);
    // The block's own _material reads wood in every row, the stone and metal ones included, so it
    // does not tell the kinds apart. The kind is set on the separate BlockMaterial component.
    EXPECT_EQ(block._material, MATERIALS::wood);
    // The two round pieces carry a polygon collider and the others a box. The cast gives both
    // branches the common base type.
    eng::Collider2D* collider =
        c.polygon ? static_cast<eng::Collider2D*>(block.gameObject().getComponent<eng::PolygonCollider2D>())
                  : block.gameObject().getComponent<eng::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->sharedMaterial(), engine().resources().require<eng::PhysicsMaterial>(c.material));
    auto* emitter = block.gameObject().getComponent<ParticleSystemVorrel>();
    EXPECT_EQ(emitter->_particleSprites[0]->name(), c.debris);
    // The first stage shows the intact picture again.
    EXPECT_EQ(block._spriteRenderer->sprite, block._sprites[0]);
    ASSERT_EQ(block._sprites.size(), 4u);
    EXPECT_NE(block._sprites[3], block._sprites[0]);
    EXPECT_NE(block._clips[0], nullptr);
    EXPECT_NE(block._clips[1], nullptr);
  }
}

TEST_F(BlockTest, AKindOutsideTheTableKeepsTheTemplatesValues) {
  // No row of the table has the kind 23, so the life of 7 and the 3 points from the data stay, and
  // the sprite slots remain empty.
  BlockVorrel& block = load("RectBig/wood", R"({"type": "BlockMaterial", "_material": 23},
    {"type": "BlockVorrel", "_life": 7, "_points": 3})");
  EXPECT_EQ(block._life, 7);
  EXPECT_EQ(block._points, 3u);
  EXPECT_EQ(block._sprites[0], nullptr);
}

TEST_F(BlockTest, ABirdHitsWithItsWoodFactorAndBlocksHitEachOtherInFull) {
  BlockVorrel& block = load("CircleSmall/tipanu");  // life 100: no stage gets in the way
  auto& birdObj = *scene().find("Bird1");
  auto* bird = birdObj.getComponent<BirdVorrel>();
  bird->_woodDamage = 2;
  // The contact is built by hand and passed straight to the block, so the damage comes from these
  // numbers alone: speed 3 times the bird's wood factor 2 takes 6.
  eng::Collision hit{};
  hit.gameObject = &birdObj;
  hit.relativeVelocity = {3, 0};
  block.onCollisionEnter(hit);
  EXPECT_FLOAT_EQ(block.currentLife(), 100 - 6);
  // This object has no bird component, so its hit counts at the plain speed: 3 more, 9 in all.
  eng::GameObject other("OtherBlock");
  hit.gameObject = &other;
  block.onCollisionEnter(hit);
  EXPECT_FLOAT_EQ(block.currentLife(), 100 - 9);
}

TEST_F(BlockTest, ADyingBlockAwardsItsPoints) {
  BlockVorrel& block = load("RectBig/wood");
  // 1000 is far beyond the wooden block's life of 15, so a single hit kills it and books the 25
  // points of its row.
  block.DealDamage(1000);
  EXPECT_EQ(LevelProgress::of(engine()).score(), 25u);
}

}  // namespace
