#pragma once
// A scene object: name, tag, active flags, a 2D transform carrying depth, a
// parent, owned children and owned components. Everything else is a component.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/reflection.h"

namespace eng {

class ClassInfo;
class Scene;

class alignas(64) GameObject : public Lifetime {
 public:
  explicit GameObject(std::string name = "GameObject");
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Transform. Rotation is degrees about z; depth z rides along unchanged.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);

  Vec3 position() const {
    knowPose();
    return pose_.position;
  }
  void setPosition(Vec3 world);
  float rotation() const {
    knowPose();
    return pose_.rotation;
  }
  void setRotation(float worldDegrees);
  // Both at once: one change of pose where the two calls would make two.
  void setPose(Vec3 world, float worldDegrees);
  Vec3 lossyScale() const {
    knowPose();
    return pose_.scale;
  }
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec2 transformDirection(Vec2 local) const { return rotated(local, rotation()); }
  // Changes whenever the world pose may have changed (this object's transform or an
  // ancestor's, a new parent), so whoever mirrors the pose skips what stood still.
  std::uint64_t poseVersion() const {
    knowPose();
    return poseVersion_;
  }

  GameObject* parent() const { return parent_; }
  // Keeps the world position, rotation and scale, as moving an object in an editor does.
  void setParent(GameObject* parent);
  std::size_t childCount() const { return children_.size(); }
  // Room for this many children, so that those moved under it in play do not grow its list.
  void reserveChildren(std::size_t count) { children_.reserve(count); }
  GameObject& child(std::size_t index) const { return *children_.at(index); }
  // Finds a descendant by a path of names ("Panel/Button"); inactive ones too.
  GameObject* findChild(std::string_view path) const;
  bool isDescendantOf(const GameObject& ancestor) const;
  // Adds an owned child; in a scene it runs the child's creation steps.
  GameObject& adoptChild(std::unique_ptr<GameObject> child);

  // Components.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    // The scene learns which steps a component has work in from its class's own info.
    static_assert(DeclaredComponent<T>, "a component class declares itself with ENG_COMPONENT");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& c = *owned;
    attach(std::move(owned));
    return c;
  }
  Component& addComponent(const ClassInfo& type);
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = as<T>(*c)) return t;
    return nullptr;
  }
  template <class T>
  void getComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = as<T>(*c)) out.push_back(t);
  }
  template <class T>
  T* getComponentInChildren() const {
    if (!activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->getComponentInChildren<T>()) return t;
    return nullptr;
  }
  // Of this object and its active descendants, in tree order.
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out) const {
    if (!activeInHierarchy_) return;
    getComponents(out);
    for (auto& ch : children_) ch->getComponentsInChildren(out);
  }
  Component* getComponent(const ClassInfo& type) const;
  std::size_t componentCount() const { return components_.size(); }
  // PhaseBits of every step and report some component of this object has work in,
  // so a report is passed over in one test where none would take it.
  unsigned componentPhases() const { return componentPhases_; }
  Component& componentAt(std::size_t i) const { return *components_[i]; }

  // Calls the operation on every component whose class has it; ignored where none has.
  void SendMessage(OpName op, std::optional<int> arg = std::nullopt);

  // Destruction is asked for now and happens at the end of the frame.
  void destroy();
  bool destroyRequested() const { return destroyRequested_; }
  void dontDestroyOnLoad();
  bool survivesSceneLoad() const { return persistent_; }

  // Null for an object outside any scene (a template's tree).
  Scene* scene() const { return scene_; }

 private:
  friend class Scene;
  // A class declared with ENG_COMPONENT is told by its class info, a few pointer
  // compares where dynamic_cast compares type names; other types (interfaces) by
  // dynamic_cast.
  template <class T>
  static T* as(Component& c) {
    using Plain = std::remove_const_t<T>;
    if constexpr (DeclaredComponent<Plain>)
      return c.classInfo().isA(classInfoOf<Plain>()) ? static_cast<T*>(&c) : nullptr;
    else
      return dynamic_cast<T*>(&c);
  }
  void attach(std::unique_ptr<Component> c);
  void refreshActive(bool parentActive);
  // The world pose is worked out once and kept until this object or an ancestor
  // moves, by the same arithmetic as ever, so a kept pose is the one recomputed.
  // Kept on an object means kept on all its ancestors, so forgetting stops early.
  void knowPose() const {
    if (!poseKnown_) workOutPose();
  }
  void workOutPose() const;
  void forgetPose();
  // Only a parent turns points, so a body moved every step never pays for its own.
  const Turn& turn() const {
    if (!turnKnown_) workOutTurn();
    return turn_;
  }
  const Turn& inverseTurn() const {
    if (!turnKnown_) workOutTurn();
    return inverseTurn_;
  }
  void workOutTurn() const;
  // The local position and rotation that put this object at a world pose.
  Vec3 localPointOf(Vec3 world) const;
  float localDegreesOf(float worldDegrees) const;
  std::unique_ptr<GameObject> detachChild(GameObject& c);

  // First, and in two cache lines: what a body's move reads and writes every step.
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  struct Pose {
    Vec3 position;
    float rotation = 0;
    Vec3 scale{1, 1, 1};
  };
  mutable Pose pose_;
  mutable bool poseKnown_ = false;
  mutable bool turnKnown_ = false;
  std::uint64_t poseVersion_ = 0;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  mutable Turn turn_, inverseTurn_;  // of localRotation_ and of its negation
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  bool persistent_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  unsigned componentPhases_ = 0;
};

}  // namespace eng
