/*
 * Tests how a component class gets one instance per engine, how a handle keeps hold of that
 * instance, and how tables of world assets are filled from folders. Instance() returns a live
 * component if the engine has one and otherwise creates it on a new object, while a handle's
 * ifExists() only looks. Destroying an object is followed by a frame before the next lookup, so
 * that the removal has taken effect. The asset tests write their files before asking for the
 * table.
 */
#include "world/foundation.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "support/engine_fixture.h"
#include "world/world_assets.h"

namespace {

// Has no behaviour of its own, so the tests see just the lookup. The class name matters: a created
// object is expected to carry it.
class Lonely : public SingletonVorrel<Lonely> {
  ENG_COMPONENT(Lonely, SingletonVorrel<Lonely>)
};

using FoundationTest = EngineTest;

TEST_F(FoundationTest, InstanceCreatesOneSurvivingObjectNamedAfterTheClass) {
  Lonely& a = Lonely::Instance(engine());
  EXPECT_EQ(scene().rootCount(), 1u);
  EXPECT_EQ(a.gameObject().name(), "Lonely");
  EXPECT_TRUE(a.gameObject().survivesSceneLoad());
  EXPECT_EQ(&Lonely::Instance(engine()), &a);
  EXPECT_EQ(scene().rootCount(), 1u);
}

// The object's name tells the two outcomes apart: "placed" was found, "Lonely" was newly made. A
// found one is not marked to survive a scene load, unlike a created one.
TEST_F(FoundationTest, InstanceFindsAnotherLiveOneAfterTheFirstIsDestroyed) {
  Lonely& first = Lonely::Instance(engine());
  auto& placed = scene().createObject("placed").addComponent<Lonely>();
  first.gameObject().destroy();
  frames(1);
  EXPECT_EQ(&Lonely::Instance(engine()), &placed);
  EXPECT_FALSE(placed.gameObject().survivesSceneLoad());
  placed.gameObject().destroy();
  frames(1);
  EXPECT_EQ(Lonely::Instance(engine()).gameObject().name(), "Lonely");
}

// A component holding the instance asks once, and again only once it is gone; it
// never makes one where none exists unless told to.
TEST_F(FoundationTest, AHandleHoldsTheInstanceUntilItIsGoneAndThenFindsTheNext) {
  // A plain component that gives the handle an engine to look in. It is the scene's one root, so a
  // count still at 1 shows that ifExists() created nothing.
  auto& asker = scene().createObject("asker").addComponent<eng::Component>();
  InstanceHandle<Lonely> handle;
  EXPECT_EQ(handle.ifExists(asker), nullptr);
  EXPECT_EQ(scene().rootCount(), 1u);
  auto& placed = scene().createObject("placed").addComponent<Lonely>();
  EXPECT_EQ(handle.ifExists(asker), &placed);
  EXPECT_EQ(&handle.of(asker), &placed);
  auto& later = scene().createObject("later").addComponent<Lonely>();
  placed.gameObject().destroy();
  frames(1);
  EXPECT_EQ(&handle.of(asker), &later);
  EXPECT_EQ(handle.ifExists(asker), &later);
}

// A solver's attempt or a test beside the program: each engine has its own.
TEST_F(FoundationTest, EnginesSideBySideShareNoInstance) {
  eng::Log log{eng::Log::Echo::silent};
  // The log is declared before the engine that uses it, so it is destroyed after it.
  eng::Engine other(eng::EngineSettings{}, log);
  Lonely& here = Lonely::Instance(engine());
  Lonely& there = Lonely::Instance(other);
  EXPECT_NE(&here, &there);
  EXPECT_EQ(&there.engine(), &other);
  EXPECT_EQ(&Lonely::Instance(engine()), &here);
  // This is a reference to the engine's own slot, so the assignment fills it for this engine
  // alone, and the same reference later shows the slot emptying without being reset.
  auto& registered = registeredInstance<Lonely>(engine());
  registered = &here;
  EXPECT_FALSE(registeredInstance<Lonely>(other));
  here.gameObject().destroy();
  frames(1);
  EXPECT_FALSE(registered);  // reads empty once its object is gone
}

// Exact comparison works because the f suffix rounds the expected numbers to 32-bit floats too;
// 11.58 has no exact binary form.
TEST_F(FoundationTest, ConstantsAreThe32BitValues) {
  EXPECT_EQ(ConstantsVorrel::LEVEL_ORIGINAL_SIZE, (eng::Vec2{25.5f, 11.58f}));
  EXPECT_EQ(ConstantsVorrel::SLING_SELECT_POS, (eng::Vec3{0.15f, -0.8f, -1.0f}));
  EXPECT_EQ(ConstantsVorrel::BLOCK_PARTCICLE_PER_SYSTEM, 25);
}

// A file's name without its extension becomes its key. A folder with no files gives an empty
// table, and a missing single template gives null, neither of them an error.
TEST_F(FoundationTest, WorldAssetsLoadTheirFolders) {
  writeAsset("templates/Prefabs/GameWorld/Characters/Birds/BirdRed.json", R"({"tag": "Bird"})");
  writeAsset("templates/Prefabs/GameWorld/Characters/Birds/BirdBlue.json", R"({"tag": "Bird"})");
  writeAsset("templates/Prefabs/GameWorld/Particles/BirdTrail/dot.json", "{}");
  const auto& birds = TivWorldAssets::BIRDS(engine());
  ASSERT_EQ(birds.size(), 2u);
  EXPECT_EQ(birds.at("BirdBlue")->name(), "BirdBlue");
  EXPECT_EQ(TivWorldAssets::TRAIL_PARTICLES(engine()).size(), 1u);
  EXPECT_TRUE(TivWorldAssets::PIGS(engine()).empty());
  EXPECT_EQ(TivWorldAssets::SLINGSHOT(engine()), nullptr);
}

// One file of the wrong kind makes the whole folder fail instead of being skipped, both through
// the table and when the folder is loaded directly. The direct path leaves out the leading
// "templates/".
TEST_F(FoundationTest, AResourceOfAnotherKindIsAnInvalidCast) {
  writeAsset("templates/Prefabs/GameWorld/Characters/Pigs/readme.txt", "not a template");
  EXPECT_THROW(TivWorldAssets::PIGS(engine()), eng::InvalidCastError);
  EXPECT_THROW(LevelLoaderVorrel::LoadTivResource(engine(), "Prefabs/GameWorld/Characters/Pigs"),
               eng::InvalidCastError);
}

}  // namespace
