// The object pool, the point-mass particles and the emitter.
#include <gtest/gtest.h>

#include "particles/object_pool.h"
#include "particles/particle_pools.h"
#include "particles/particle_system.h"
#include "platform/physics.h"
#include "platform/widgets.h"
#include "support/game_fixture.h"
#include "world/world_assets.h"

namespace {

// Adds no behaviour of its own, so the pool tests see only what the pool does. The type's name
// matters: the pool's container is looked up as TokenPool.
class Token : public eng::Component {
  ENG_COMPONENT(Token, eng::Component)
};

using PoolTest = GameTest;

TEST_F(PoolTest, AnEmptyPoolStillBuildsItsTreeUnderTheParentGiven) {
  ObjectPoolVorrel<Token> pool(engine(), 0, nullptr, nullptr, nullptr);
  eng::GameObject* root = scene().find("ObjectPool");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->parent(), nullptr);
  ASSERT_EQ(root->childCount(), 1u);
  EXPECT_EQ(root->child(0).name(), "TokenPool");
  EXPECT_EQ(pool.GetFreeObject(), nullptr);
  eng::GameObject& added = scene().createObject("Added");
  // The second pool joins the root that is already there and, being given a parent, moves it under
  // that parent. The first was given null and left the root at the top.
  ObjectPoolVorrel<Token> second(engine(), 1, nullptr, nullptr, &added);
  EXPECT_EQ(root->childCount(), 2u);  // the root is shared
  EXPECT_EQ(root->parent(), &added);
}

TEST_F(PoolTest, SlotsAreTakenInOrderAndFreedByName) {
  int prepared = 0;
  // The callback runs once for each slot while the pool is being built, before any slot is handed
  // out.
  ObjectPoolVorrel<Token> pool(
      engine(), 5, nullptr, [&](Token&) { ++prepared; }, nullptr);
  EXPECT_EQ(prepared, 5);
  std::vector<Token*> taken;
  for (int i = 0; i < 5; ++i) taken.push_back(pool.GetFreeObject());
  EXPECT_EQ(taken[3]->gameObject().name(), "PolledObj_3");
  EXPECT_EQ(pool.GetFreeObject(), nullptr);
  EXPECT_EQ(pool.GetUsedObjects().size(), 5u);

  // A name that matches no slot frees nothing, so the pool stays full. Freeing slot 3 then leaves
  // it as the only free one, and the next request must return it.
  eng::GameObject stranger("SomethingElse");
  pool.SetFreeObject(stranger);
  EXPECT_EQ(pool.GetFreeObject(), nullptr);
  pool.SetFreeObject(taken[3]->gameObject());
  EXPECT_EQ(pool.GetFreeObject(), taken[3]);

  // Activity in the tree decides: a hidden container frees every slot.
  taken[0]->gameObject().parent()->setActive(false);
  EXPECT_TRUE(pool.GetUsedObjects().empty());
  // Called while the container is hidden, so the slots must be switched off one by one. If only
  // the container's state counted, showing it again would bring the five back as used.
  pool.FreeAllObjects();
  taken[0]->gameObject().parent()->setActive(true);
  EXPECT_TRUE(pool.GetUsedObjects().empty());
}

class EmitterTest : public GameTest {
 protected:
  ParticleSystemVorrel& emitter(float rate, float systemLifetime = 0) {
    auto& e = scene().createObject("emitter").addComponent<ParticleSystemVorrel>();
    // The fields are set before the first frame because the emitter starts in that frame and
    // builds its pool from them.
    e._particleSprites = TivWorldAssets::TRAIL_PARTICLES(engine());
    e._shootingRate = rate;
    e._systemLifetime = systemLifetime;
    frames(1);  // builds the pool
    return e;
  }
};

// The pool picks its particles from the list, so a pig with none is refused at load.
TEST_F(EmitterTest, APigWithoutParticlesIsALoadError) {
  for (const char* list : {"[]", "[null]"}) {
    SCOPED_TRACE(list);
    writeAsset("templates/Bad.json",
               std::string(R"({"template": "Prefabs/GameWorld/Characters/Pigs/BasicSmall", "components": [
                   {"type": "ParticleSystemVorrel", "_particleSprites": )") +
                   list + "}]}");
    // A new store in each round reads the file just written and carries nothing over from the
    // round before.
    eng::ResourceStore fresh(engine().resources().roots(), engine().classes());
    try {
      fresh.require<eng::Template>("Bad");
      ADD_FAILURE() << "loaded";
    } catch (const eng::LoadError& e) {
      // The message must give the file and the path to the field within it, where 0 is the first
      // component in the list.
      EXPECT_NE(std::string(e.what()).find("Bad.json: /components/0/_particleSprites"), std::string::npos) << e.what();
    }
  }
}

TEST_F(EmitterTest, RateZeroFiresOnceAFrameUntilThePoolRunsOut) {
  auto& e = emitter(0);
  e.SetShooting(true);
  frames(10);
  EXPECT_EQ(e.GetUsedParticles().size(), 10u);
  // One shot a frame would make 30 by now, but the emitter stops at its limit of 25.
  frames(20);
  EXPECT_EQ(e.GetUsedParticles().size(), 25u);  // lifetime 0: none ever fades
  EXPECT_EQ(e.ShootParticle(), nullptr);
  e.KillAllParticles();
  EXPECT_TRUE(e.GetUsedParticles().empty());
}

// Emitters of one look draw on one pool, made when the first of them starts: a level
// of many pieces holds one pool's particles, and each emitter still has its 25.
TEST_F(EmitterTest, EmittersOfOneLookShareOnePoolAndEachKeepsItsOwn) {
  // Lists the containers under the shared root, one for each pool. The root is looked up on each
  // call because it is destroyed and made again later in the test.
  auto pools = [&] {
    std::vector<eng::GameObject*> found;
    if (eng::GameObject* root = scene().find("ObjectPool"))
      for (std::size_t i = 0; i < root->childCount(); ++i) found.push_back(&root->child(i));
    return found;
  };
  auto& a = emitter(0);
  auto& b = emitter(0);
  emitter(0);
  ASSERT_EQ(pools().size(), 1u);
  EXPECT_EQ(pools()[0]->childCount(), static_cast<std::size_t>(ParticlePools::kParticlesPerLook));
  a.SetShooting(true);
  // 30 frames at one shot a frame take a past its limit of 25. It is then refused by its own limit
  // and not by an empty pool, as b can still shoot.
  frames(30);
  EXPECT_EQ(a.GetUsedParticles().size(), 25u);
  EXPECT_EQ(a.ShootParticle(), nullptr);
  ParticleVorrel* theirs = b.ShootParticle();
  ASSERT_NE(theirs, nullptr);
  EXPECT_EQ(b.GetUsedParticles(), std::vector<ParticleVorrel*>{theirs});
  a.KillParticle(*theirs);  // not a's to free
  EXPECT_TRUE(theirs->gameObject().activeSelf());
  a.KillAllParticles();
  EXPECT_EQ(b.GetUsedParticles().size(), 1u);

  // The pool goes with the level (the root under its added objects), and the next emitter makes it again.
  scene().find("ObjectPool")->destroy();
  frames(1);
  // The particle b shot went with the pool, so b must no longer list it; a pointer kept here would
  // lead to a destroyed object.
  EXPECT_TRUE(b.GetUsedParticles().empty());
  EXPECT_TRUE(pools().empty());
  emitter(0);
  EXPECT_EQ(pools().size(), 1u);
  // b started long before this pool was made, so it must find the present pool instead of holding
  // on to the one it began with.
  EXPECT_NE(b.ShootParticle(), nullptr);
}

TEST_F(EmitterTest, ASystemLifetimeSwitchesTheEmitterOff) {
  auto& e = emitter(0.25f, 1);
  e.SetShooting(true);
  // 90 frames are 1.5 s, past the lifetime of 1 s. A shot each 0.25 s gives 4 in that time, and a
  // fifth may fall on the edge.
  frames(90);
  EXPECT_FALSE(e.IsShooting());
  EXPECT_GE(e.GetUsedParticles().size(), 4u);
  EXPECT_LE(e.GetUsedParticles().size(), 5u);
}

// Idle, an emitter sits out the frames; switched on again, it shoots from the next one.
TEST_F(EmitterTest, AnEmitterSwitchedOffAndOnAgainShootsAgain) {
  auto& e = emitter(0);
  frames(5);
  EXPECT_TRUE(e.GetUsedParticles().empty());
  for (std::size_t round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    e.SetShooting(true);
    frames(4);
    // Gives 4, then 8: the idle frames add nothing, and the particles of the first round are still
    // out.
    EXPECT_EQ(e.GetUsedParticles().size(), 4 * round);
    e.SetShooting(false);
    frames(4);
    EXPECT_EQ(e.GetUsedParticles().size(), 4 * round);
  }
}

TEST_F(EmitterTest, ShotsFollowTheRangesAndTrailDotsStandStill) {
  auto& e = emitter(1);
  e._minAngle = e._maxAngle = 90;
  e._minVel = 3;
  e._maxVel = 4;
  ParticleVorrel* up = e.ShootParticle();
  EXPECT_NEAR(up->velocity.x, 0, 1e-5);
  // The range from 3 to 4 must give exactly 3, neither a fraction nor its upper end.
  EXPECT_NEAR(up->velocity.y, 3, 1e-5);

  e._minVel = e._maxVel = 0;
  e.gameObject().setPosition({2, 1, 0});
  ParticleVorrel* dot = e.ShootParticle();
  frames(30);
  EXPECT_EQ(dot->gameObject().position(), (eng::Vec3{2, 1, 0}));

  e._addNoise = true;
  // The offset is random, so one shot could pass by luck. Positions are read before another frame
  // runs, which leaves the offset as the only difference from the emitter.
  for (int i = 0; i < 10; ++i) {
    ParticleVorrel* p = e.ShootParticle();
    eng::Vec3 d = p->gameObject().position() - e.gameObject().position();
    EXPECT_LE(std::fabs(d.x), 0.25f);
    EXPECT_LE(std::fabs(d.y), 0.25f);
  }
}

TEST_F(EmitterTest, AKilledParticleFadesForATenthOfASecondEveryLife) {
  auto& e = emitter(1);
  ParticleVorrel* p = e.ShootParticle();
  // The second life uses the same particle again, so its fade and its alpha must start over; a
  // leftover from the first would hide it early or show it faint.
  for (int life = 0; life < 2; ++life) {
    p->Kill();
    // 5 frames are about 0.083 s, still within the fade of 0.1 s; the 2 frames further down bring
    // it to about 0.117 s, past the end.
    frames(5);
    EXPECT_TRUE(p->gameObject().activeSelf());
    EXPECT_LT(p->_renderer->color.a, 1);
    frames(2);
    EXPECT_FALSE(p->gameObject().activeSelf());
    ParticleVorrel* again = e.ShootParticle();
    ASSERT_EQ(again, p);
    EXPECT_EQ(p->_renderer->color.a, 1);
  }
}

TEST_F(EmitterTest, AParticleOutlivingItsEmitterStillHidesAfterItsFade) {
  auto& e = emitter(1);
  ParticleVorrel* p = e.ShootParticle();
  // The particle lives in the pool's tree and not under the emitter, so it survives this. Its fade
  // must then finish without the emitter that shot it.
  e.gameObject().destroy();
  frames(1);
  p->Kill();
  frames(8);
  EXPECT_FALSE(p->gameObject().activeSelf());
}

TEST_F(EmitterTest, GravityIsAForceDividedByTheMass) {
  auto& body = scene().createObject("b").addComponent<PhysicalBody>();
  body.mass = 0.5f;
  body.applyGravity = true;
  frames(1);
  EXPECT_NEAR(body.velocity.y, -9.81f * 2 / 60, 1e-4);
  // The forces add up before the mass divides them: (0 + 1 + 1) / 0.5 = 4. No frame time enters,
  // unlike gravity above, so each call acts as a push given at once.
  body.ApplyForce({0, 0});
  body.ApplyForce({1, 0});
  body.ApplyForce({1, 0});
  frames(1);
  EXPECT_NEAR(body.velocity.x, 4, 1e-5);
}

TEST_F(EmitterTest, DebrisComesToRestOnTheGround) {
  auto& ground = scene().createObject("Ground");
  ground.setPosition({0, -5.3f, 0});
  // Centred at -5.3 and 4 high, the box has its top at -5.3 + 2 = -3.3, which is 0.8 below the
  // emitter.
  ground.addComponent<eng::BoxCollider2D>().setSize({60, 4});
  auto& e = emitter(1);
  e._applyGravity = true;
  e._minAngle = e._maxAngle = 200;  // down and to the left, as debris flies
  e._minVel = e._maxVel = 6;
  e._minMass = e._maxMass = 0.2f;
  e.gameObject().setPosition({0, -2.5f, 0});
  ParticleVorrel* p = e.ShootParticle();
  frames(120);
  EXPECT_NEAR(p->gameObject().position().y, -3.3f, 1e-4);  // the ground's top
  const eng::Vec3 resting = p->gameObject().position();
  frames(30);
  // Compared exactly, since a particle at rest must neither slide on to the left nor sink a little
  // each frame under gravity.
  EXPECT_EQ(p->gameObject().position(), resting);
  EXPECT_TRUE(p->gameObject().activeSelf());
}

}  // namespace
