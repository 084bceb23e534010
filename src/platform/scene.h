#pragma once
// The scene owns its root objects (and through them every object and component)
// and runs the per-frame steps.
//
// Each step runs from a list of the components that take part in it: active and
// enabled, started, and of a class that overrides that step; the first-frame step
// runs from a list of those not yet started. The lists change as components are
// enabled, disabled, activated, deactivated and destroyed, so an inactive object
// (a pooled one) costs nothing per frame. Within a step, components are called in
// the order they joined the scene (created, loaded, cloned or added), whatever
// becomes of the tree later.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/phase_list.h"

namespace eng {

class Engine;

class Scene {
 public:
  explicit Scene(Engine& engine);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  Engine& engine() const { return engine_; }
  // Goes up whenever any object's world pose may have changed, so whoever mirrors
  // many poses can tell at once that none moved.
  std::uint64_t poseChanges() const { return poseChanges_; }

  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Takes over a tree built outside any scene (a loaded file, a clone) and runs
  // its creation steps once the whole tree is in place.
  GameObject& adopt(std::unique_ptr<GameObject> root, GameObject* parent = nullptr);
  // An independent copy; references inside the copy point into the copy.
  GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject& instantiate(const GameObject& original, Vec3 position, float rotation, GameObject* parent = nullptr);

  // Active objects only, depth first in tree order.
  GameObject* find(std::string_view name) const;
  template <class T>
  T* findComponent() const {
    for (Component* c : live_)
      if (c && c->isActiveAndEnabled())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <class T>
  void findComponents(std::vector<T*>& out) const {
    for (Component* c : live_)
      if (c && c->isActiveAndEnabled())
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }

  std::size_t rootCount() const { return roots_.size(); }
  GameObject& root(std::size_t i) const { return *roots_.at(i); }
  std::size_t liveComponentCount() const { return live_.size(); }
  // Components each step will call, for telling what a frame costs.
  std::size_t pendingStartCount() const { return starts_.size(); }
  std::size_t fixedUpdateCount() const { return fixedUpdates_.size(); }
  std::size_t updateCount() const { return updates_.size(); }
  std::size_t lateUpdateCount() const { return lateUpdates_.size(); }

  // Frame steps, in the order the engine runs them.
  void runStarts();
  void fixedUpdate();
  void update();
  void lateUpdate();
  void destroyPending();
  // Destroys every root that is not marked to survive scene loads.
  void unload();

  // Used by objects and components.
  void requestDestroy(GameObject& obj);
  void componentAdded(Component& c);
  void activeChanged(GameObject& obj, bool nowActive);
  void enabledChanged(Component& c);

 private:
  friend class GameObject;
  void join(Component& c);
  void countSteps(const Component& c, bool joining);
  // Puts the component in, or takes it out of, the lists its state calls for.
  void relist(Component& c);
  void enterScene(GameObject& obj);
  void wake(GameObject& obj);
  void notifyEnable(GameObject& obj, bool on);
  void destroyTree(GameObject& obj);
  void compactLive();

  Engine& engine_;
  std::uint64_t poseChanges_ = 0;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> live_;
  PhaseList starts_, fixedUpdates_, updates_, lateUpdates_;
  // In the scene, switched on or not, by the steps their classes have.
  std::size_t withFixedUpdate_ = 0, withUpdate_ = 0, withLateUpdate_ = 0;
  std::uint64_t nextOrder_ = 0;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<GameObject>> destroyBatch_;
  bool liveHasHoles_ = false;
};

}  // namespace eng
