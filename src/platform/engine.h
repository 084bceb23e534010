#pragma once
// The engine: one clock, one scheduler, one random source, the resource store,
// the scene and the facility modules, and the frame loop that ties them.
//
// Frame order, the one place it is written down:
//   1. modules' beginFrame (input is read)
//   2. first-frame steps of components not yet started
//   3. fixed physics steps, as many as scaled time has accumulated, each one:
//      components' fixedUpdate, then the modules' fixedStep (physics runs, then its
//      buffered contact and trigger reports are dispatched)
//   4. first-frame steps again (for components created by physics reports), then update
//   5. delayed calls and timed routines that are due (none while the time scale is 0)
//   6. lateUpdate
//   7. end-of-frame destruction
//   8. a requested scene switch
//   9. modules' endFrame (drawing)
#include <cstdint>
#include <filesystem>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/math.h"
#include "platform/random.h"
#include "platform/reflection.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scenes.h"
#include "platform/scheduler.h"
#include "platform/time.h"

namespace eng {

class Log;
class Store;

struct EngineSettings {
  // Searched in order; the first is the asset folder, later ones hold generated content.
  std::vector<std::filesystem::path> assetRoots;
  // 60 Hz matches common displays, so motion needs no interpolation to look smooth.
  float fixedStep = 1.0f / 60.0f;
  // A stall longer than this is not caught up, so the physics never explodes.
  float maxFrameTime = 0.1f;
  std::uint32_t seed = 1;
  Vec2 gravity{0, -9.81f};
};

// A facility that takes part in the frame (physics, input, drawing, sound).
class Module {
 public:
  virtual ~Module() = default;
  virtual void beginFrame() {}
  virtual void fixedStep(float) {}
  virtual void endFrame() {}
};

// Numbers the types of services in the order the process first asks for them. Only
// the numbers are shared: each engine keeps its own objects.
std::size_t nextServiceSlot();
template <class T>
std::size_t serviceSlot() {
  static const std::size_t slot = nextServiceSlot();
  return slot;
}

class Engine {
 public:
  Engine(EngineSettings settings, Log& log);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  const EngineSettings& settings() const { return settings_; }
  GameTime& time() { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  ClassRegistry& classes() { return classes_; }
  ResourceStore& resources() { return resources_; }
  Scene& scene() { return *scene_; }
  SceneManager& scenes() { return scenes_; }
  // The progress store the host opened and keeps open for the engine's whole
  // life; a logic error when there is none.
  Store& store();
  void setStore(Store& store) { store_ = &store; }

  template <class M, class... Args>
  M& addModule(Args&&... args) {
    auto m = std::make_unique<M>(std::forward<Args>(args)...);
    M& ref = *m;
    modules_.push_back(std::move(m));
    found_.clear();
    return ref;
  }
  // Asked for every frame (the screen's size, say), so each answer is kept until a
  // module is added.
  template <class M>
  M* module() const {
    const std::type_info* type = &typeid(M);
    for (const FoundModule& f : found_)
      if (f.type == type) return static_cast<M*>(f.module);
    M* found = nullptr;
    for (auto& m : modules_)
      if ((found = dynamic_cast<M*>(m.get()))) break;
    found_.push_back({type, found});
    return found;
  }

  // One object of T per engine, made on first use: per-run caches that must not
  // outlive the engine they were filled from. Asked for many times a frame, so
  // found by its type's number rather than by comparing type names.
  template <class T>
  T& service() {
    const std::size_t slot = serviceSlot<T>();
    if (slot < services_.size() && services_[slot]) return *static_cast<T*>(services_[slot].get());
    auto made = std::make_shared<T>();  // whose making may ask for other services
    if (slot >= services_.size()) services_.resize(slot + 1);
    services_[slot] = made;
    return *made;
  }

  // One whole frame of `seconds` real time.
  void frame(float seconds);
  long physicsSteps() const { return physicsSteps_; }

 private:
  EngineSettings settings_;
  Log& log_;
  GameTime time_;
  Random random_;
  ClassRegistry classes_;
  ResourceStore resources_;
  std::vector<std::unique_ptr<Module>> modules_;
  struct FoundModule {
    const std::type_info* type;
    void* module;  // an M*, or null where no module is one
  };
  mutable std::vector<FoundModule> found_;
  std::vector<std::shared_ptr<void>> services_;  // by serviceSlot<T>()
  Scheduler scheduler_;
  Store* store_ = nullptr;
  std::unique_ptr<Scene> scene_;
  SceneManager scenes_;
  float accumulator_ = 0;
  long physicsSteps_ = 0;
};

}  // namespace eng
