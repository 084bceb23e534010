#pragma once
// Delayed calls by operation name and timed routines, keyed by their component.
// Both run between frames on scaled game time.
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "platform/op_name.h"
#include "platform/routine.h"

namespace eng {

class Component;

class Scheduler {
 public:
  // With room for a level's worth of pending calls, so that play does not grow them.
  Scheduler();

  // rate < 0 calls once.
  void invoke(Component& target, OpName op, float due, float rate);
  void cancel(const Component& target);
  void cancel(const Component& target, OpName op);
  bool isInvoking(const Component& target, OpName op) const;

  void start(Component& owner, Routine routine, float now, long frame);
  void stopRoutines(const Component& owner);
  void forget(const Component& c);

  void run(float now, long frame);
  std::size_t pendingCalls() const { return calls_.size(); }
  std::size_t runningRoutines() const { return routines_.size(); }

 private:
  struct Call {
    std::uint64_t id;
    Component* target;
    std::weak_ptr<const char> life;
    OpName op;
    float due;
    float rate;
    bool cancelled = false;
  };
  struct Running {
    Component* owner;
    std::weak_ptr<const char> life;
    Routine routine;
    float due = 0;
    long frame = 0;
    bool stopped = false;
  };
  void runCalls(float now);
  void runRoutines(float now, long frame);
  static void advance(Running& r, float now, long frame);

  static constexpr float kNever = std::numeric_limits<float>::infinity();

  std::uint64_t nextId_ = 1;
  std::vector<Call> calls_;
  float earliest_ = kNever;     // no call is due before
  bool cancelledSome_ = false;  // since the last pass, which clears them out
  std::vector<std::unique_ptr<Running>> routines_;
  std::vector<std::pair<float, std::uint64_t>> due_;  // reused every frame
};

}  // namespace eng
