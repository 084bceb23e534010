#pragma once
// 2D physics: bodies, colliders, contact and trigger reports, ray casts.
//
// An object with colliders and no Rigidbody2D is static. Colliders on child objects
// without a body of their own belong to the nearest ancestor's body (a compound body).
// Bodies follow their objects: a transform changed by game code (position, rotation,
// scale, a parent's move) reaches the physics before the next step, and after the step
// each moved body's pose is written back into its object. A collider moved under
// another body's object by setParent joins that body when it is next enabled.
//
// Reports are gathered during the step and delivered after it to every active, enabled
// component of the collider's object, and of its body's object when that is another one.
// A handler may therefore destroy objects, disable colliders or change velocities.
// A report whose collider was disabled or destroyed before its delivery began is dropped;
// once begun, it reaches both sides, whatever the first side's handlers do.
//
// Units: one world unit is one metre; angles are degrees, counter-clockwise.
// Install the module before creating objects that carry physics components.
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/reflection.h"
#include "platform/resources.h"

namespace eng {

namespace physics {
class World;
struct Host;
struct Attachment;
}  // namespace physics

// How a surface slides and bounces. A resource: assets/materials/<path>.json holding
// {"friction": f, "bounciness": b}; a missing key keeps its default.
struct PhysicsMaterial {
  float friction = 0.4f;  // of two touching surfaces, the geometric mean applies
  float bounciness = 0;   // 0: none, 1: elastic; of two surfaces, the larger applies
  // Beyond these, contacts never come to rest and a level is never decided.
  static constexpr auto kFields = std::tuple{recordField("friction", &PhysicsMaterial::friction, Limits{0, 10}),
                                             recordField("bounciness", &PhysicsMaterial::bounciness, Limits{0, 1})};
};

using PhysicsMaterialRef = std::shared_ptr<const PhysicsMaterial>;

// A material made in code, to share between colliders.
inline PhysicsMaterialRef makePhysicsMaterial(float friction, float bounciness = 0) {
  return std::make_shared<const PhysicsMaterial>(PhysicsMaterial{friction, bounciness});
}

template <>
struct ResourceTraits<PhysicsMaterial> {
  static constexpr const char* folder = "materials";
  static constexpr const char* extension = ".json";
  static constexpr const char* kind = "physics material";
  static std::shared_ptr<PhysicsMaterial> load(const std::filesystem::path& file, const std::string& path,
                                               ResourceStore& store);
};

// Makes its object a simulated body. Dynamic bodies move under gravity, forces and
// contacts; kinematic ones move only by the velocity they are given and push dynamic
// ones aside. Data fields: "mass", "gravityScale", "kinematic", "linearDrag",
// "angularDrag", "fixedRotation", "continuous".
class Rigidbody2D : public Component {
  ENG_COMPONENT(Rigidbody2D, Component)

 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  // World units per second. A body at rest falls asleep and then reads exactly zero.
  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  float angularVelocity() const;  // degrees per second
  void setAngularVelocity(float degreesPerSecond);

  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  // The whole body's mass, spread evenly over the area of its colliders.
  float mass() const { return mass_; }
  void setMass(float mass);
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);
  // Velocity lost per second, as a fraction: v *= 1 / (1 + dt * drag).
  float linearDrag() const { return linearDrag_; }
  void setLinearDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  // While touching something, spin is slowed by a torque of this times the body's
  // weight times its radius (as a disc of its inertia), so a round body comes to a
  // stop on a slope gentler than about atan(rollingResistance) instead of creeping on.
  float rollingResistance() const { return rollingResistance_; }
  void setRollingResistance(float resistance);
  bool fixedRotation() const { return fixedRotation_; }
  void setFixedRotation(bool fixed);
  // Sweeps the body between steps against dynamic bodies too, so a small fast body
  // (a bird) cannot pass through a thin one. Costs more; static ones are always swept.
  bool isContinuous() const { return continuous_; }
  void setContinuous(bool continuous);

  // Continuous: applied over the next physics step (mass * units / s^2).
  void AddForce(Vec2 force);
  // Instant change of momentum: the velocity changes by impulse / mass at once.
  void AddImpulse(Vec2 impulse);
  bool isSleeping() const;

  void onEnable() override;
  void onDisable() override;
  static void describe(ClassBuilder<Rigidbody2D>& b);

 private:
  friend class physics::World;
  float mass_ = 1;
  float gravityScale_ = 1;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  float rollingResistance_ = 0;
  bool kinematic_ = false;
  bool fixedRotation_ = false;
  bool continuous_ = false;
  // Kept while the body is out of the world, so it resumes as it left.
  Vec2 velocity_;
  float angularVelocity_ = 0;
  physics::World* world_ = nullptr;
  std::unique_ptr<physics::Host> host_;
};

// Receives a collider's shape in its object's own space, before the object's transform.
class ShapeSink {
 public:
  static constexpr std::size_t kMaxPolygonPoints = 8;
  virtual ~ShapeSink() = default;
  // Convex, at most kMaxPolygonPoints points, either winding.
  virtual void polygon(std::span<const Vec2> points) = 0;
  virtual void circle(Vec2 center, float radius) = 0;
};

// A shape that takes part in the physics. A trigger only reports overlaps; a solid
// one also collides. Data fields: "isTrigger", "material" (a physics material path),
// "ignoreGroup": colliders of the same non-zero group pass through each other (the
// birds of a level), while still touching everything else.
// A disabled collider, or one on an inactive object, touches nothing and reports nothing.
class Collider2D : public Component {
  ENG_COMPONENT(Collider2D, Component)

 public:
  Collider2D();
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger);
  int ignoreGroup() const { return ignoreGroup_; }
  // The world-space box around the shape as the object's transform places it.
  Rect bounds() const;
  // Null: the default material. Replacing it takes effect at once, on touching contacts too.
  PhysicsMaterialRef sharedMaterial() const { return material_; }
  void setSharedMaterial(PhysicsMaterialRef material);
  // The body this collider belongs to; null when static or out of the world.
  Rigidbody2D* attachedRigidbody() const;

  // Describes the shape, in the object's own space, to the physics and to bounds().
  virtual void shape(ShapeSink& sink) const = 0;

  void onEnable() override;
  void onDisable() override;
  static void describe(ClassBuilder<Collider2D>& b);

 protected:
  // For subclasses whose shape data changed.
  void shapeChanged();

 private:
  friend class physics::World;
  bool isTrigger_ = false;
  int ignoreGroup_ = 0;
  PhysicsMaterialRef material_;
  physics::World* world_ = nullptr;
  std::unique_ptr<physics::Attachment> attachment_;
};

// A rectangle. Data fields: "size" (default [1, 1]), "offset".
class BoxCollider2D : public Collider2D {
  ENG_COMPONENT(BoxCollider2D, Collider2D)

 public:
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);

  void shape(ShapeSink& sink) const override;
  static void describe(ClassBuilder<BoxCollider2D>& b);

 private:
  Vec2 size_{1, 1};
  Vec2 offset_;
};

// A circle. Data fields: "radius" (default 0.5), "offset". Under a non-uniform scale
// the larger axis sets the radius.
class CircleCollider2D : public Collider2D {
  ENG_COMPONENT(CircleCollider2D, Collider2D)

 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);

  void shape(ShapeSink& sink) const override;
  static void describe(ClassBuilder<CircleCollider2D>& b);

 private:
  float radius_ = 0.5f;
  Vec2 offset_;
};

// A simple polygon's points and the convex pieces the physics uses for it. A concave
// outline is split; one with fewer than three points, no area, repeated points or
// crossing edges is rejected.
class PolygonOutline {
 public:
  PolygonOutline() = default;
  // Throws std::invalid_argument, saying what is wrong, for an outline that is rejected.
  explicit PolygonOutline(std::vector<Vec2> points);
  const std::vector<Vec2>& points() const { return points_; }
  const std::vector<std::vector<Vec2>>& pieces() const { return pieces_; }

 private:
  std::vector<Vec2> points_;
  std::vector<std::vector<Vec2>> pieces_;
};

// Data gives the points as [[x, y], ...]; a rejected outline is a load error.
template <>
struct Codec<PolygonOutline> {
  static void read(const Json& j, PolygonOutline& out, LoadContext& ctx, const JsonPath& at);
  static void remap(PolygonOutline&, const CloneMap&) {}
};

// A polygon in its object's own space. Data field: "points" ([[x, y], ...]).
class PolygonCollider2D : public Collider2D {
  ENG_COMPONENT(PolygonCollider2D, Collider2D)

 public:
  const std::vector<Vec2>& points() const { return outline_.points(); }
  // Throws std::invalid_argument for an outline PolygonOutline rejects.
  void setPoints(std::vector<Vec2> points);

  void shape(ShapeSink& sink) const override;
  static void describe(ClassBuilder<PolygonCollider2D>& b);

 private:
  PolygonOutline outline_;
};

// What a component's onCollisionEnter is told when two solid colliders start touching.
struct Collision {
  Collider2D* collider;    // the other collider
  GameObject* gameObject;  // the other collider's object
  Rigidbody2D* rigidbody;  // the other collider's body; null when it is static
  Vec2 relativeVelocity;   // the other body's velocity relative to this one at the contact
                           // point, at first touch, before the hit is resolved
  Vec2 point;              // where they touch, in world space
};

// The physics facility. Each fixed step: bodies take up their objects' changes, the
// simulation advances, poses are written back, then reports are delivered.
class PhysicsWorld : public Module {
 public:
  PhysicsWorld(Vec2 gravity, const Scene& scene);
  ~PhysicsWorld() override;

  Vec2 gravity() const;
  // The first collider along the ray, however far, triggers included; one that contains
  // the origin counts as hit there. A zero direction asks for a collider containing the
  // origin; of several there, a solid one before a trigger. Null when there is none.
  Collider2D* Raycast(Vec2 origin, Vec2 direction) const;
  void fixedStep(float dt) override;
  // Made anew from what it holds, so that what is built next behaves exactly as it would
  // on a fresh start, whatever came and went before (a level played again or after another).
  void renew();
  // The simulation behind the facility, for measuring it against Box2D alone.
  const physics::World& simulation() const { return *world_; }

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  std::unique_ptr<physics::World> world_;
};

// Adds the physics module with the engine's gravity; an existing one is returned as it is.
PhysicsWorld& installPhysics(Engine& engine);
// So data can name Rigidbody2D, BoxCollider2D, CircleCollider2D and PolygonCollider2D.
void registerPhysicsComponents(ClassRegistry& classes);

}  // namespace eng
