#pragma once
// A fixed set of scene objects, each with one T, shown and hidden instead of
// created and destroyed. A slot is in use while its object is active in the tree.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/resources.h"

template <class T>
class ObjectPoolVorrel {
 public:
  using InitObject = std::function<void(T&)>;

  // `reference` may be null (empty objects) or hold at least one template. The
  // pools' common root goes under `parent` (none: the top of the scene).
  ObjectPoolVorrel(eng::Engine& engine, int polledAmount, const std::vector<eng::TemplateRef>* reference,
                   const InitObject& initMethod, eng::GameObject* parent)
      : PolledAmount(polledAmount) {
    eng::Scene& scene = engine.scene();
    eng::GameObject& container = scene.createObject(std::string(T::kClassName) + "Pool");
    container.setParent(&poolRoot(scene));
    _pool.reserve(static_cast<std::size_t>(PolledAmount > 0 ? PolledAmount : 0));
    for (int i = 0; i < PolledAmount; ++i) {
      eng::GameObject* obj;
      if (reference) {
        const auto& pick =
            (*reference)[static_cast<std::size_t>(engine.random().range(0, static_cast<int>(reference->size())))];
        obj = &scene.instantiate(pick->root());
      } else {
        obj = &scene.createObject("");
      }
      obj->setName(slotName(i));
      obj->setParent(&container);
      obj->setActive(false);
      T& component = obj->template addComponent<T>();
      if (initMethod) initMethod(component);
      _pool.emplace_back(&component);
    }
    poolRoot(scene).setParent(parent);
  }

  T* GetFreeObject() {
    for (auto& slot : _pool)
      if (T* t = slot.get(); t && !t->gameObject().activeInHierarchy()) {
        t->gameObject().setActive(true);
        return t;
      }
    return nullptr;
  }

  void SetFreeObject(const eng::GameObject& obj) {
    for (int i = 0; i < PolledAmount; ++i)
      if (obj.name() == slotName(i)) {
        if (T* t = _pool[static_cast<std::size_t>(i)].get()) t->gameObject().setActive(false);
        return;
      }
  }

  void FreeAllObjects() {
    for (auto& slot : _pool)
      if (T* t = slot.get()) t->gameObject().setActive(false);
  }

  std::vector<T*> GetUsedObjects() const {
    std::vector<T*> used;
    for (auto& slot : _pool)
      if (T* t = slot.get(); t && t->gameObject().activeInHierarchy()) used.push_back(t);
    return used;
  }

  void SetObjectsParent(eng::GameObject* parent) {
    if (!_pool.empty())
      if (T* t = _pool.front().get()) t->gameObject().parent()->setParent(parent);
  }

  int PolledAmount;

 private:
  static std::string slotName(int i) { return "PolledObj_" + std::to_string(i); }
  static eng::GameObject& poolRoot(eng::Scene& scene) {
    eng::GameObject* root = scene.find("ObjectPool");
    return root ? *root : scene.createObject("ObjectPool");
  }

  std::vector<eng::Ref<T>> _pool;
};
