#pragma once
// Sprite animation: a controller resource of named states, played by an Animator.
//
// assets/animations/<path>.json:
//   {"defaultState": "idle",
//    "states": [
//      {"name": "idle", "frames": ["birds/red_idle", "birds/red_blink"], "rate": 4, "loop": true},
//      {"name": "hop", "duration": 0.4, "squash": {"amount": 0.2, "cycles": 1}, "next": "idle"},
//      {"name": "die", "frames": ["birds/red_die"], "duration": 0.5, "event": "Explode"}]}
//
// A state shows its frames one after another at `rate` frames a second; its
// length is `duration` seconds, or the frames at that rate when not given.
// "squash" stretches the drawing wide and flat and back (amount 0.2: 20%),
// "wobble" turns it to and fro by `degrees`, each `cycles` times per play. When a
// state has played it sends `event` to its object (GameObject::SendMessage),
// then starts again if it loops, else goes to `next`, else holds its last frame.
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/codec_fwd.h"
#include "platform/component.h"
#include "platform/reflection.h"
#include "platform/rendering.h"
#include "platform/resources.h"

namespace eng {

struct Squash {
  float amount = 0;
  float cycles = 1;
  static constexpr auto kFields =
      std::tuple{recordField("amount", &Squash::amount), recordField("cycles", &Squash::cycles)};
};

struct Wobble {
  float degrees = 0;
  float cycles = 1;
  static constexpr auto kFields =
      std::tuple{recordField("degrees", &Wobble::degrees), recordField("cycles", &Wobble::cycles)};
};

// The drawing's offset from the object's transform at one moment of a state.
struct Pose {
  Vec2 scale{1, 1};
  float rotation = 0;
};

struct AnimationState {
  std::string name;
  std::vector<SpriteRef> frames;
  float rate = 10;
  float duration = 0;  // filled in at load when the file leaves it out
  bool loop = false;
  std::string next;
  std::string event;
  Squash squash;
  Wobble wobble;

  // Index into `frames` at `seconds` into the play (0 when there are none).
  std::size_t frameAt(float seconds) const;
  Pose poseAt(float seconds) const;

  static constexpr auto kFields =
      std::tuple{recordField("name", &AnimationState::name),    recordField("frames", &AnimationState::frames),
                 recordField("rate", &AnimationState::rate),    recordField("duration", &AnimationState::duration),
                 recordField("loop", &AnimationState::loop),    recordField("next", &AnimationState::next),
                 recordField("event", &AnimationState::event),  recordField("squash", &AnimationState::squash),
                 recordField("wobble", &AnimationState::wobble)};
};

class AnimationController {
 public:
  std::string path;
  std::string defaultState;
  std::vector<AnimationState> states;

  // Null when there is no such state.
  const AnimationState* find(std::string_view name) const;

  static constexpr auto kFields = std::tuple{recordField("defaultState", &AnimationController::defaultState),
                                             recordField("states", &AnimationController::states)};
};
using AnimationControllerRef = std::shared_ptr<const AnimationController>;

template <>
struct ResourceTraits<AnimationController> {
  static constexpr const char* folder = "animations";
  static constexpr const char* extension = ".json";
  static constexpr const char* kind = "animation controller";
  static std::shared_ptr<AnimationController> load(const std::filesystem::path& file, const std::string& path,
                                                   ResourceStore& store);
};

// Plays a controller's states on its object's SpriteRenderer (frames and pose),
// or on its Image (frames only). Runs on scaled game time.
class Animator : public Component {
  ENG_COMPONENT(Animator, Component)

  AnimationControllerRef controller;
  // Empty: the controller's own default.
  std::string defaultState;

  // From the state's start. Only layer 0 exists; an unknown state is logged and ignored.
  void Play(std::string_view state, int layer = 0);
  // The operation buttons bind to: the state at this index of the controller's list.
  void PlayState(int index);
  std::string currentStateName(int layer = 0) const;
  // How far through one play of the current state, 0..1; 1 while holding its end.
  float normalizedTime() const;

  void start() override;
  void update() override;

  static void describe(ClassBuilder<Animator>& b);

 private:
  void advance(float seconds);
  void apply();
  const AnimationState* state_ = nullptr;
  Ref<SpriteRenderer> renderer_;
  const AnimationState* still_ = nullptr;  // shown, and looking the same for as long as it plays
  float time_ = 0;
  bool finished_ = false;
  unsigned long plays_ = 0;  // tells when an event handler started another play
};

// Animator.
void registerAnimationComponents(ClassRegistry& classes);

}  // namespace eng
