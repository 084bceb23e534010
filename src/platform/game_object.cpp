/*
 * Keeps a tree of scene objects, each owning its children and components, and turns local
 * positions, rotations and scales into world ones. A world pose is worked out on first reading and
 * kept; a local change or a new parent drops it here and in the descendants that had one. The
 * setters for world values convert into the parent's space and then go through the local values.
 * Inside a scene, changes of activity, pose, components and destruction are also passed on to that
 * scene.
 */
#include "platform/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/reflection.h"
#include "platform/scene.h"

namespace eng {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Members die in reverse order of declaration, so the object's components go before its children.
GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// An object counts as active only if it and all its ancestors are. Switching one on under an
// inactive parent gives now = false, so nothing changed and the scene hears nothing. The new state
// is stored before the scene is told, and a parent is reported before its children.
void GameObject::refreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  bool changed = now != activeInHierarchy_;
  activeInHierarchy_ = now;
  if (changed && scene_) scene_->activeChanged(*this, now);
  for (auto& c : children_) c->refreshActive(now);
}

// Setting what is already there moves nothing: whoever mirrors the pose, and every
// child's, keeps what it has. Cameras and followers set their place every frame.
void GameObject::setLocalPosition(Vec3 p) {
  if (p == localPosition_) return;
  localPosition_ = p;
  forgetPose();
}

void GameObject::setLocalRotation(float degrees) {
  if (degrees == localRotation_) return;
  localRotation_ = degrees;
  turnKnown_ = false;
  forgetPose();
}

void GameObject::setLocalScale(Vec3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  forgetPose();
}

void GameObject::workOutTurn() const {
  turn_ = turnOf(localRotation_);
  inverseTurn_ = turnOf(-localRotation_);
  turnKnown_ = true;
}

// Rotations add up and scales multiply per axis. With a parent at (10, 0), turned 180 degrees and
// scaled by 2, a child at local (1, 0) is scaled to (2, 0), turned to (-2, 0) and lands at (8, 0).
void GameObject::workOutPose() const {
  if (parent_) {
    // Must come first: the parent's pose_ is read directly below, and a kept pose here requires
    // kept poses on all ancestors.
    parent_->knowPose();
    pose_ = {parent_->transformPoint(localPosition_), parent_->pose_.rotation + localRotation_,
             scaled(parent_->pose_.scale, localScale_)};
  } else {
    pose_ = {localPosition_, localRotation_, localScale_};
  }
  poseKnown_ = true;
}

// The version rises even if no pose was kept. Descendants can be skipped in that case, since none
// of them can hold a pose either, and poseVersion() works the pose out before answering, so anyone
// who has read a version will see it change.
void GameObject::forgetPose() {
  ++poseVersion_;
  if (scene_) ++scene_->poseChanges_;
  if (!poseKnown_) return;
  poseKnown_ = false;
  for (auto& c : children_) c->forgetPose();
}

Vec3 GameObject::localPointOf(Vec3 world) const { return parent_ ? parent_->inverseTransformPoint(world) : world; }

float GameObject::localDegreesOf(float worldDegrees) const {
  return parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

void GameObject::setPosition(Vec3 world) { setLocalPosition(localPointOf(world)); }

void GameObject::setRotation(float worldDegrees) { setLocalRotation(localDegreesOf(worldDegrees)); }

// Both local values are worked out before either is stored, and the kept turn is dropped only if
// the angle differs.
void GameObject::setPose(Vec3 world, float worldDegrees) {
  const Vec3 p = localPointOf(world);
  const float degrees = localDegreesOf(worldDegrees);
  if (p == localPosition_ && degrees == localRotation_) return;
  if (degrees != localRotation_) turnKnown_ = false;
  localPosition_ = p;
  localRotation_ = degrees;
  forgetPose();
}

Vec3 GameObject::transformPoint(Vec3 local) const {
  Vec3 s = scaled(local, localScale_);
  Vec2 r = rotated(s.xy(), turn());
  Vec3 inParent{r.x + localPosition_.x, r.y + localPosition_.y, s.z + localPosition_.z};
  return parent_ ? parent_->transformPoint(inParent) : inParent;
}

// Undoes transformPoint in reverse: the ancestors first, then the offset, the turn and the scale.
// For the parent at (10, 0), turned 180 degrees and scaled by 2, world (8, 0) becomes (-2, 0),
// then (2, 0), then (1, 0).
Vec3 GameObject::inverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
  Vec3 d = p - localPosition_;
  Vec2 r = rotated(d.xy(), inverseTurn());
  // Most objects are unscaled, and a division by one changes nothing: every body's
  // pose goes through here each step it moves.
  if (localScale_ == Vec3{1, 1, 1}) return {r.x, r.y, d.z};
  // An axis scaled to zero has no inverse; it gives 0 instead of infinity.
  auto inv = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  return {inv(r.x, localScale_.x), inv(r.y, localScale_.y), inv(d.z, localScale_.z)};
}

void GameObject::setParent(GameObject* parent) {
  // Moving an object under itself or its own descendant would make a loop that no walk up the
  // parents could leave.
  if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(*this))) return;
  if (!scene_ || (parent && parent->scene_ != scene_))
    throw std::logic_error("re-parenting is for objects of one scene");
  // Read before the move, while the old parent still defines them.
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec3 worldScale = lossyScale();

  // Holds ownership between the two lists, so the object is not destroyed when it leaves the
  // first.
  std::unique_ptr<GameObject> self;
  if (parent_) {
    self = parent_->detachChild(*this);
  } else if (scene_) {
    auto& roots = scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [this](auto& r) { return r.get() == this; });
    self = std::move(*it);
    roots.erase(it);
  }
  parent_ = parent;
  if (parent)
    parent->children_.push_back(std::move(self));
  else
    scene_->roots_.push_back(std::move(self));

  // Needed even though setPose follows: setPose returns early when the local values come out
  // equal, and the pose kept from the old parent would then remain.
  forgetPose();
  setPose(worldPos, worldRot);
  Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
  // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. Under a zero scale the
  // world value is taken as it is.
  auto div = [](float v, float s) { return s != 0 ? v / s : v; };
  setLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  refreshActive(parent ? parent->activeInHierarchy_ : true);
}

// The object must be among the children, as the search result is used directly. The emptied slot
// is erased, and the caller becomes the owner.
std::unique_ptr<GameObject> GameObject::detachChild(GameObject& c) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& ch) { return ch.get() == &c; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  children_.erase(it);
  return owned;
}

// For "Panel/Button" the first round looks for "Panel" and leaves "Button"; the second finds no
// slash and takes the rest. An empty path gives this object. Among children of one name the first
// is followed, with no return to try the others.
GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (auto& ch : at->children_)
      if (ch->name_ == part) {
        next = ch.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<GameObject*>(at);
}

GameObject& GameObject::adoptChild(std::unique_ptr<GameObject> child) {
  // In a scene the scene does the linking; below, a tree outside any scene is linked by hand.
  if (scene_) return scene_->adopt(std::move(child), this);
  GameObject& c = *child;
  c.parent_ = this;
  // A pose kept while the child had no parent would be wrong under this one.
  c.forgetPose();
  children_.push_back(std::move(child));
  c.refreshActive(activeInHierarchy_);
  return c;
}

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

Component& GameObject::addComponent(const ClassInfo& type) {
  auto c = type.create();
  if (!c) throw std::logic_error("cannot create abstract component " + type.name());
  Component& ref = *c;
  attach(std::move(c));
  return ref;
}

Component* GameObject::getComponent(const ClassInfo& type) const {
  for (auto& c : components_)
    if (c->classInfo().isA(type)) return c.get();
  return nullptr;
}

// Owner and phases are filled in before the scene is told, so it receives a complete component.
// The object's own phases are the union over its components.
void GameObject::attach(std::unique_ptr<Component> c) {
  c->object_ = this;
  c->phases_ = c->classInfo().phases();
  componentPhases_ |= c->phases_;
  components_.push_back(std::move(c));
  if (scene_) scene_->componentAdded(*components_.back());
}

void GameObject::SendMessage(OpName op, std::optional<int> arg) {
  // A handler may add components; index so that stays safe.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->call(op, arg);
}

// Repeated calls reach the scene once. Outside a scene only the flag is set.
void GameObject::destroy() {
  if (destroyRequested_) return;
  destroyRequested_ = true;
  if (scene_) scene_->requestDestroy(*this);
}

// The mark goes on the topmost ancestor, so survivesSceneLoad() on a nested object does not show
// it.
void GameObject::dontDestroyOnLoad() {
  GameObject* root = this;
  while (root->parent_) root = root->parent_;
  root->persistent_ = true;
}

}  // namespace eng
