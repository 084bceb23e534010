/*
 * Moves object trees into and out of the scene and keeps its step lists in line with each
 * component's state. adopt joins every component of a tree before refreshing its active state, so
 * awake steps find the whole tree registered. State changes end in relist, which alone inserts
 * into and erases from the step lists. Destruction comes in two stages: destroyTree runs the
 * callbacks and leaves null holes in live_, then its caller frees the objects, and compactLive
 * closes the holes.
 */
#include "platform/scene.h"

#include <algorithm>
#include <tuple>

#include "platform/clone.h"
#include "platform/engine.h"
#include "platform/reflection.h"

namespace eng {

namespace {
constexpr std::size_t kNotInScene = static_cast<std::size_t>(-1);
}

Scene::Scene(Engine& engine) : engine_(engine) {
  // Pieces die by the dozen in play; their objects go without growing these.
  pendingDestroy_.reserve(256);
  destroyBatch_.reserve(256);
}

Scene::~Scene() {
  // Components are told before anything is freed, so their last step sees a whole tree.
  for (auto& r : roots_) destroyTree(*r);
  roots_.clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
  return adopt(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject& Scene::adopt(std::unique_ptr<GameObject> root, GameObject* parent) {
  GameObject& obj = *root;
  obj.parent_ = parent;
  obj.forgetPose();
  if (parent)
    parent->children_.push_back(std::move(root));
  else
    roots_.push_back(std::move(root));
  obj.activeInHierarchy_ = false;  // so the refresh below notices the change
  enterScene(obj);
  bool parentActive = parent ? parent->activeInHierarchy_ : true;
  obj.refreshActive(parentActive);
  return obj;
}

GameObject& Scene::instantiate(const GameObject& original, GameObject* parent) {
  return adopt(cloneTree(original), parent);
}

GameObject& Scene::instantiate(const GameObject& original, Vec3 position, float rotation, GameObject* parent) {
  auto copy = cloneTree(original);
  // The pose is set before adopt and the parent attached after it, so awake steps see position and
  // rotation as the world pose, whatever the parent.
  copy->setLocalPosition(position);
  copy->setLocalRotation(rotation);
  GameObject& obj = adopt(std::move(copy), nullptr);
  if (parent) obj.setParent(parent);
  return obj;
}

void Scene::join(Component& c) {
  c.engine_ = &engine_;
  // This is only a slot in live_ that compactLive renumbers, while order_ is fixed for life and
  // keys the step lists.
  c.liveIndex_ = live_.size();
  c.order_ = nextOrder_++;
  live_.push_back(&c);
  countSteps(c, true);
}

// The step lists keep room for every component that could join them: a pooled one
// switched on in play then joins without growing its list.
void Scene::countSteps(const Component& c, bool joining) {
  const unsigned phases = c.classInfo().phases();
  for (auto [bit, count, list] : {std::tuple{kFixedUpdatePhase, &withFixedUpdate_, &fixedUpdates_},
                                  std::tuple{kUpdatePhase, &withUpdate_, &updates_},
                                  std::tuple{kLateUpdatePhase, &withLateUpdate_, &lateUpdates_}})
    if (phases & bit) {
      joining ? ++*count : --*count;
      list->makeRoom(*count);
    }
}

void Scene::enterScene(GameObject& obj) {
  obj.scene_ = this;
  obj.activeInHierarchy_ = false;
  for (auto& c : obj.components_) join(*c);
  for (auto& ch : obj.children_) enterScene(*ch);
}

// Compares the lists the component should be in with those it is in and acts only on a difference,
// so it can be called repeatedly. A live component is in starts_ until started, then in the lists
// of its phases; one that is off, not yet awoken or out of the scene is in none.
void Scene::relist(Component& c) {
  const bool live = c.liveIndex_ != kNotInScene && c.awoken_ && c.isActiveAndEnabled();
  const bool pending = live && !c.started_, running = live && c.started_;
  if (pending != c.pending_) {
    c.pending_ = pending;
    pending ? starts_.insert(c, c.order_) : starts_.erase(c, c.order_);
  }
  if (running == c.running_) return;
  c.running_ = running;
  const unsigned phases = c.phases();
  for (auto [bit, list] : {std::pair{kFixedUpdatePhase, &fixedUpdates_}, std::pair{kUpdatePhase, &updates_},
                           std::pair{kLateUpdatePhase, &lateUpdates_}})
    if (phases & bit) running ? list->insert(c, c.order_) : list->erase(c, c.order_);
}

GameObject* Scene::find(std::string_view name) const {
  struct Walk {
    std::string_view name;
    GameObject* operator()(GameObject& o) const {
      if (!o.activeInHierarchy()) return nullptr;
      if (o.name() == name) return &o;
      for (std::size_t i = 0; i < o.childCount(); ++i)
        if (GameObject* f = (*this)(o.child(i))) return f;
      return nullptr;
    }
  };
  for (auto& r : roots_)
    if (GameObject* f = Walk{name}(*r)) return f;
  return nullptr;
}

void Scene::componentAdded(Component& c) {
  join(c);
  if (c.object_->activeInHierarchy()) {
    c.awoken_ = true;
    c.awake();
    // Read after awake, which may have changed enabled_; enabledNotified_ keeps onEnable from
    // being sent twice.
    if (c.enabled_ && !c.enabledNotified_) {
      c.enabledNotified_ = true;
      c.onEnable();
    }
  }
  relist(c);
}

void Scene::activeChanged(GameObject& obj, bool nowActive) {
  if (nowActive) {
    // Creation steps first for the whole object, then the enable steps.
    for (std::size_t i = 0; i < obj.components_.size(); ++i) {
      // Indexed, with the size read anew each round, because awake may add components and move the
      // array.
      Component& c = *obj.components_[i];
      if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
      }
    }
  }
  notifyEnable(obj, nowActive);
  for (std::size_t i = 0; i < obj.components_.size(); ++i) relist(*obj.components_[i]);
}

void Scene::notifyEnable(GameObject& obj, bool on) {
  for (std::size_t i = 0; i < obj.components_.size(); ++i) {
    Component& c = *obj.components_[i];
    // activeInHierarchy_ is tested again for each component, since an earlier onEnable may have
    // switched the object off.
    if (on && c.enabled_ && !c.enabledNotified_ && obj.activeInHierarchy_) {
      c.enabledNotified_ = true;
      c.onEnable();
    } else if (!on && c.enabledNotified_) {
      c.enabledNotified_ = false;
      c.onDisable();
    }
  }
}

void Scene::enabledChanged(Component& c) {
  relist(c);
  if (!c.object_->activeInHierarchy()) return;
  if (c.enabled_ && !c.enabledNotified_) {
    c.enabledNotified_ = true;
    c.onEnable();
  } else if (!c.enabled_ && c.enabledNotified_) {
    c.enabledNotified_ = false;
    c.onDisable();
  }
}

void Scene::runStarts() {
  starts_.run([this](Component& c) {
    // Marked and relisted before start(), so that a component switching itself off in start() is
    // taken out of the lists it has just joined.
    c.started_ = true;
    relist(c);
    c.start();
  });
}

void Scene::fixedUpdate() {
  fixedUpdates_.run([](Component& c) { c.fixedUpdate(); });
}
void Scene::update() {
  updates_.run([](Component& c) { c.update(); });
}
void Scene::lateUpdate() {
  lateUpdates_.run([](Component& c) { c.lateUpdate(); });
}

void Scene::requestDestroy(GameObject& obj) { pendingDestroy_.emplace_back(&obj); }

void Scene::destroyPending() {
  // A destroy step may ask for more destruction; those go in the same pass.
  while (!pendingDestroy_.empty()) {
    // The swap leaves pendingDestroy_ empty to collect new requests while the batch is walked, and
    // both vectors keep their capacity.
    destroyBatch_.swap(pendingDestroy_);
    for (auto& ref : destroyBatch_) {
      GameObject* obj = ref.get();
      // An earlier entry may have freed this object along with its parent.
      if (!obj) continue;
      destroyTree(*obj);
      if (GameObject* p = obj->parent_) {
        p->detachChild(*obj);
      } else {
        auto it = std::find_if(roots_.begin(), roots_.end(), [obj](auto& r) { return r.get() == obj; });
        if (it != roots_.end()) roots_.erase(it);
      }
    }
    destroyBatch_.clear();
  }
  compactLive();
}

// Runs the callbacks for children before their parent and frees no object itself. onDisable goes
// only to components that had onEnable, and onDestroy only to those awoken.
void Scene::destroyTree(GameObject& obj) {
  for (auto& ch : obj.children_) destroyTree(*ch);
  for (auto& c : obj.components_) {
    if (c->enabledNotified_) {
      c->enabledNotified_ = false;
      c->onDisable();
    }
    if (c->awoken_) c->onDestroy();
    if (c->scheduled_) engine_.scheduler().forget(*c);
    if (c->liveIndex_ < live_.size() && live_[c->liveIndex_] == c.get()) {
      // A hole rather than an erase keeps the other liveIndex_ values true, and searches over
      // live_ skip it.
      live_[c->liveIndex_] = nullptr;
      liveHasHoles_ = true;
      countSteps(*c, false);
    }
    // With no slot the component counts as not live, so relist takes it out of every list.
    c->liveIndex_ = kNotInScene;
    relist(*c);
  }
}

void Scene::compactLive() {
  if (!liveHasHoles_) return;
  std::erase(live_, nullptr);
  // With live_ as A, null, C, the last moves from slot 2 to slot 1 and is renumbered here.
  for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = i;
  liveHasHoles_ = false;
}

void Scene::unload() {
  // Taken out first: a destroy step may create objects, which then join the new scene.
  auto old = std::move(roots_);
  roots_.clear();
  for (auto& r : old) {
    if (r->persistent_)
      roots_.push_back(std::move(r));
    else
      destroyTree(*r);
  }
  // Freed only now, after all the destroy steps, so these can still reach objects in the other old
  // trees; kept roots left null entries behind.
  old.clear();
  compactLive();
}

}  // namespace eng
