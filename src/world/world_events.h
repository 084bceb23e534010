#pragma once
// What the world tells the rest of the game. The screens, the score, the
// camera and the sounds subscribe; the world publishes at the moments its rules
// say, so it includes none of them. One set per engine.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/math.h"

// One kind of news, heard in the order of subscription by listeners that are
// still alive.
template <class... Args>
class WorldEvent {
 public:
  void subscribe(eng::Component& listener, std::function<void(Args...)> handler) {
    if (publishing_ == 0) std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
    listeners_.push_back({listener, std::move(handler)});
  }

  // Heard by those subscribed when it began. A handler may subscribe (moving the
  // list) or end a listener's life, so each runs from a copy of its own: these
  // handlers capture a pointer or two, which std::function keeps without the heap.
  void publish(Args... args) const {
    struct Depth {
      int& n;
      ~Depth() { --n; }
    } depth{++publishing_};
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!listeners_[i].owner) continue;
      const std::function<void(Args...)> handler = listeners_[i].handler;
      handler(args...);
    }
  }

 private:
  struct Listener {
    eng::Ref<eng::Component> owner;
    std::function<void(Args...)> handler;
  };
  std::vector<Listener> listeners_;
  mutable int publishing_ = 0;
};

struct WorldEvents {
  static WorldEvents& of(eng::Engine& engine) { return engine.service<WorldEvents>(); }

  // A level is being set up: the result screens close and the camera makes
  // itself the world's gameplay camera.
  WorldEvent<> LevelSetUp;
  // A built level's buildings are in place: the camera takes this width, within its own limits.
  WorldEvent<float> CameraWidthFitted;
  // A level starts outside a simulation: its start clips play if sound is on.
  WorldEvent<> LevelStartSounds;
  // Points earned where they were earned.
  WorldEvent<std::uint32_t, eng::Vec3> PointsScored;
  // The level is decided and at rest: first the black overlay, then one of the
  // three outcomes, each opening its screen.
  WorldEvent<> BlackOverlay;
  WorldEvent<> LevelCleared;
  WorldEvent<> LevelFailed;
  // Failed at the give-up limit: the level-complete screen opens all the same.
  WorldEvent<> LevelGivenUp;
};
