#pragma once
// The base of every behaviour. The engine calls these steps in the frame order
// written down in engine.h; a component overrides the ones it needs.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "platform/op_name.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace eng {

class ClassInfo;
class Collider2D;
class Engine;
class GameObject;
struct Collision;

// The per-frame steps and physics reports a class has work in. The scene runs a
// component only in the steps its class overrides, so one with none of them costs
// nothing per frame, and a report reaches only the components that handle it.
enum PhaseBits : unsigned {
  kFixedUpdatePhase = 1,
  kUpdatePhase = 2,
  kLateUpdatePhase = 4,
  kCollisionReports = 8,
  kTriggerEnterReports = 16,
  kTriggerStayReports = 32,
  kTriggerExitReports = 64,
};

class Component : public Lifetime {
 public:
  using Base = void;
  static constexpr const char* kClassName = "Component";

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  virtual const ClassInfo& classInfo() const;
  // Its class's PhaseBits, kept from when it joined its object for the loops that
  // test every component of an object.
  unsigned phases() const { return phases_; }

  GameObject& gameObject() const { return *object_; }
  // Asked by most components every frame.
  Engine& engine() const {
    if (!engine_) notInScene();
    return *engine_;
  }

  // Disabled components get no per-frame steps; delayed calls still fire.
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Delayed calls by operation name on scaled game time.
  void Invoke(OpName op, float delay);
  void InvokeRepeating(OpName op, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(OpName op);
  bool IsInvoking(OpName op) const;

  // Runs the routine up to its first wait; it is stopped with this component.
  void StartCoroutine(Routine routine);
  void StopAllCoroutines();

  // Calls an operation registered for this component's class; false if none.
  bool call(OpName op, std::optional<int> arg = std::nullopt);

  // Lifecycle steps.
  virtual void awake() {}  // created or cloned, once the whole tree exists
  virtual void onEnable() {}
  virtual void start() {}  // before the first update
  virtual void update() {}
  virtual void fixedUpdate() {}  // every physics step, before the physics runs
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Physics reports, dispatched after the physics step.
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onTriggerEnter(Collider2D&) {}
  virtual void onTriggerStay(Collider2D&) {}
  virtual void onTriggerExit(Collider2D&) {}

 private:
  friend class GameObject;
  friend class Scene;
  [[noreturn]] static void notInScene();

  GameObject* object_ = nullptr;
  Engine* engine_ = nullptr;  // from when it joins its scene
  unsigned phases_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;
  bool pending_ = false;  // in the scene's list of components to start
  bool running_ = false;  // in the scene's per-phase lists
  // Has had delayed calls or routines, which its destruction must then cancel: a
  // level coming down destroys thousands that never had any.
  bool scheduled_ = false;
  std::size_t liveIndex_ = static_cast<std::size_t>(-1);
  std::uint64_t order_ = 0;  // when it joined the scene: the order of calls within a step
};

// A class overrides a step when naming it from the class finds another class's member.
template <class T>
constexpr unsigned overriddenPhases() {
  using Step = void (Component::*)();
  using Hit = void (Component::*)(const Collision&);
  using Overlap = void (Component::*)(Collider2D&);
  return (std::is_same_v<decltype(&T::fixedUpdate), Step> ? 0u : kFixedUpdatePhase) |
         (std::is_same_v<decltype(&T::update), Step> ? 0u : kUpdatePhase) |
         (std::is_same_v<decltype(&T::lateUpdate), Step> ? 0u : kLateUpdatePhase) |
         (std::is_same_v<decltype(&T::onCollisionEnter), Hit> ? 0u : kCollisionReports) |
         (std::is_same_v<decltype(&T::onTriggerEnter), Overlap> ? 0u : kTriggerEnterReports) |
         (std::is_same_v<decltype(&T::onTriggerStay), Overlap> ? 0u : kTriggerStayReports) |
         (std::is_same_v<decltype(&T::onTriggerExit), Overlap> ? 0u : kTriggerExitReports);
}

}  // namespace eng
