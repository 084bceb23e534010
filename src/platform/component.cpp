/*
 * Connects a component to its scene and to the engine's scheduler. Delayed calls and routines are
 * handed to the scheduler together with the component and the current game time, while call runs
 * an operation at once through the class description. Scheduling needs a component that has joined
 * a scene, as engine() throws otherwise.
 */
#include "platform/component.h"

#include <stdexcept>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/reflection.h"
#include "platform/scene.h"

namespace eng {

Component::~Component() = default;

const ClassInfo& Component::classInfo() const { return classInfoOf<Component>(); }

void Component::notInScene() { throw std::logic_error("component is not in a scene"); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Outside a scene only the flag changes, as when a clone is being built.
  if (object_ && object_->scene()) object_->scene()->enabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

namespace {
// Reports an unknown operation when it is scheduled, where the caller is still on the stack, and
// not when it falls due.
void requireOp(const Component& c, OpName op) {
  if (!c.classInfo().op(op))
    throw std::logic_error(c.classInfo().name() + " has no operation " + std::string(op.text()));
}
}  // namespace

void Component::Invoke(OpName op, float delay) {
  requireOp(*this, op);
  Engine& e = engine();
  // Set on each path that schedules work; without it, destruction would not know there is
  // something to cancel.
  scheduled_ = true;
  e.scheduler().invoke(*this, op, e.time().time() + delay, -1);
}

void Component::InvokeRepeating(OpName op, float delay, float rate) {
  requireOp(*this, op);
  Engine& e = engine();
  scheduled_ = true;
  // Invoke passes -1 here for a single call, so a negative rate is raised to 0 to stay distinct
  // from it.
  e.scheduler().invoke(*this, op, e.time().time() + delay, rate < 0 ? 0 : rate);
}

void Component::CancelInvoke() { engine().scheduler().cancel(*this); }

void Component::CancelInvoke(OpName op) { engine().scheduler().cancel(*this, op); }

bool Component::IsInvoking(OpName op) const { return engine().scheduler().isInvoking(*this, op); }

void Component::StartCoroutine(Routine routine) {
  Engine& e = engine();
  scheduled_ = true;
  e.scheduler().start(*this, std::move(routine), e.time().time(), e.time().frameCount());
}

void Component::StopAllCoroutines() { engine().scheduler().stopRoutines(*this); }

bool Component::call(OpName op, std::optional<int> arg) {
  const OpInfo* info = classInfo().op(op);
  if (!info) return false;
  // A missing argument becomes 0, which an operation taking a bool receives as false and one
  // without parameters ignores.
  info->call(*this, arg.value_or(0));
  return true;
}

}  // namespace eng
