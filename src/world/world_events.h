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
    std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
    listeners_.push_back({listener, std::move(handler)});
  }

  void publish(Args... args) const {
    // A copy, since a handler may subscribe or end a listener's life.
    const std::vector<Listener> now = listeners_;
    for (const Listener& l : now)
      if (l.owner) l.handler(args...);
  }

 private:
  struct Listener {
    eng::Ref<eng::Component> owner;
    std::function<void(Args...)> handler;
  };
  std::vector<Listener> listeners_;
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
