/*
 * Runs the components' delayed calls, then their routines, once per run. Cancelling and stopping
 * only mark an entry, since they may come from within a pass; the pass skips marked entries and
 * erases them at its end. forget erases at once, for a component about to go. Entries also hold a
 * weak token from their component and are dropped by a pass once it has expired.
 */
#include "platform/scheduler.h"

#include <algorithm>

#include "platform/component.h"

namespace eng {

namespace {
constexpr std::size_t kRoomForCalls = 512;
}  // namespace

Scheduler::Scheduler() {
  calls_.reserve(kRoomForCalls);
  due_.reserve(kRoomForCalls);
}

void Scheduler::invoke(Component& target, OpName op, float due, float rate) {
  calls_.push_back({nextId_++, &target, target.watch(), op, due, rate});
  earliest_ = std::min(earliest_, due);
}

void Scheduler::cancel(const Component& target) {
  for (auto& c : calls_)
    if (c.target == &target) c.cancelled = cancelledSome_ = true;
}

void Scheduler::cancel(const Component& target, OpName op) {
  for (auto& c : calls_)
    if (c.target == &target && c.op == op) c.cancelled = cancelledSome_ = true;
}

bool Scheduler::isInvoking(const Component& target, OpName op) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.target == &target && c.op == op && !c.cancelled; });
}

void Scheduler::start(Component& owner, Routine routine, float now, long frame) {
  auto r = std::make_unique<Running>(Running{&owner, owner.watch(), std::move(routine)});
  // Runs up to the first wait right away; a routine that finishes without waiting is not kept.
  r->routine.resume();
  if (r->routine.done()) return;
  advance(*r, now, frame);
  routines_.push_back(std::move(r));
}

void Scheduler::stopRoutines(const Component& owner) {
  for (auto& r : routines_)
    if (r->owner == &owner) r->stopped = true;
}

void Scheduler::forget(const Component& c) {
  cancel(c);
  stopRoutines(c);
  std::erase_if(calls_, [&](const Call& e) { return e.target == &c; });
  std::erase_if(routines_, [&](const auto& r) { return r->owner == &c; });
}

void Scheduler::run(float now, long frame) {
  runCalls(now);
  runRoutines(now, frame);
}

void Scheduler::runCalls(float now) {
  // Most frames nothing is due: the calls wait seconds, and frames are milliseconds.
  if (now < earliest_ && !cancelledSome_) return;
  due_.clear();
  for (auto& c : calls_)
    if (!c.cancelled && c.due <= now) due_.push_back({c.due, c.id});
  // Equal due times fall back to the id, so those calls run in the order they were scheduled.
  std::sort(due_.begin(), due_.end());

  // A call may schedule or cancel others, so each is looked up again by id.
  for (const auto& entry : due_) {
    std::uint64_t id = entry.second;
    auto it = std::find_if(calls_.begin(), calls_.end(), [id](const Call& c) { return c.id == id; });
    if (it == calls_.end() || it->cancelled || it->life.expired()) continue;
    // Copied out because the call may add to calls_ and move its storage, which would leave the
    // iterator invalid.
    Component* target = it->target;
    OpName op = it->op;
    // Settled before the call, so a single call can schedule itself again. A repeating one runs
    // once per pass and catches up: due 1.0 with rate 0.1 at now 1.25 becomes 1.1 and runs again
    // next pass.
    if (it->rate >= 0)
      it->due += it->rate;
    else
      it->cancelled = true;
    target->call(op);
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled || c.life.expired(); });
  cancelledSome_ = false;
  earliest_ = kNever;
  for (const Call& c : calls_) earliest_ = std::min(earliest_, c.due);
}

void Scheduler::runRoutines(float now, long frame) {
  // Routines started during this pass already ran to their first wait.
  std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Each Running has its own allocation, so r holds while a resumed routine starts others and
    // routines_ grows.
    Running& r = *routines_[i];
    if (r.stopped || r.life.expired()) continue;
    const RoutineWait& w = r.routine.wait();
    bool ready = w.kind == RoutineWait::Kind::NextFrame ? frame > r.frame : now >= r.due;
    if (!ready) continue;
    r.routine.resume();
    if (!r.routine.done()) advance(r, now, frame);
  }
  std::erase_if(routines_, [](const auto& r) { return r->stopped || r->life.expired() || r->routine.done(); });
}

void Scheduler::advance(Running& r, float now, long frame) {
  r.frame = frame;
  // Counted from now, so lateness adds up: a 0.5 wait begun at 2.02 ends at 2.52.
  r.due = now + r.routine.wait().seconds;
}

}  // namespace eng
