/*
 * Plays a controller's named states. Each update moves the clock on, settles any plays that have
 * ended, then draws the current frame and pose. The current state is a pointer into the
 * controller's list, so that list must stay in place while it plays. A count of started plays lets
 * advance notice when an event handler has called Play itself.
 */
#include "platform/animation.h"

#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/widgets.h"

namespace eng {

void Animator::Play(std::string_view name, int layer) {
  const AnimationState* s = controller && layer == 0 ? controller->find(name) : nullptr;
  if (!s) {
    engine().log().line("Animator on \"" + gameObject().name() + "\": no state \"" + std::string(name) +
                        "\" on layer " + std::to_string(layer));
    return;
  }
  state_ = s;
  time_ = 0;
  finished_ = false;
  ++plays_;
  // Draws at once, so the new state shows without waiting for the next update.
  apply();
}

void Animator::PlayState(int index) {
  if (!controller || index < 0 || index >= static_cast<int>(controller->states.size())) {
    engine().log().line("Animator on \"" + gameObject().name() + "\": no state at " + std::to_string(index));
    return;
  }
  Play(controller->states[static_cast<std::size_t>(index)].name);
}

std::string Animator::currentStateName(int layer) const { return state_ && layer == 0 ? state_->name : ""; }

float Animator::normalizedTime() const { return state_ ? time_ / state_->duration : 0; }

void Animator::start() {
  // A state played before the first frame is kept rather than replaced by the default.
  if (state_ || !controller) return;
  Play(defaultState.empty() ? controller->defaultState : defaultState);
}

void Animator::update() {
  advance(engine().time().deltaTime());
  apply();
}

void Animator::advance(float seconds) {
  if (!state_ || finished_) return;
  time_ += seconds;
  // A long frame may finish several plays of a short looping state; a few are enough.
  for (int ends = 0; ends < 4 && !finished_ && time_ >= state_->duration; ++ends) {
    const AnimationState* played = state_;
    const unsigned long playsBefore = plays_;
    // The remainder carries over: a looping state of 0.5 seconds that reaches 1.2 ends twice and
    // goes on from 0.2.
    time_ -= played->duration;
    if (!played->event.empty()) {
      gameObject().SendMessage(OpName::fromText(played->event));
      // Play has already reset the clock and the state, so going on would apply the old state's
      // ending to the new one.
      if (plays_ != playsBefore) return;  // the handler chose what plays next
    }
    if (played->loop) continue;
    if (played->next.empty()) {
      finished_ = true;
      // Holds the clock at the full length, which keeps the end pose and makes normalizedTime
      // return 1.
      time_ = played->duration;
    } else {
      state_ = controller->find(played->next);
      ++plays_;
    }
  }
  // Time still left over after four ends is dropped, and the state begins again.
  if (!finished_ && time_ >= state_->duration) time_ = 0;
}

void Animator::apply() {
  // A still state that has been shown needs no redrawing; moving to another state makes the two
  // pointers differ and drawing resumes.
  if (!state_ || state_ == still_) return;
  const SpriteRef* frame = state_->frames.empty() ? nullptr : &state_->frames[state_->frameAt(time_)];
  // Components only ever join an object, so the first renderer found stays its first.
  if (!renderer_) renderer_ = gameObject().getComponent<SpriteRenderer>();
  if (auto* r = renderer_.get()) {
    if (frame && r->sprite != *frame) r->sprite = *frame;
    Pose p = state_->poseAt(time_);
    r->poseScale = p.scale;
    r->poseRotation = p.rotation;
  } else if (auto* image = gameObject().getComponent<Image>(); image && frame) {
    image->sprite = *frame;
  } else {
    // With nothing to draw on, still_ is left alone, so a renderer added later still gets its
    // picture.
    return;
  }
  // Most birds sit in a state of one picture that neither squashes nor wobbles: shown
  // once, it stays as it is.
  const bool still = state_->frames.size() <= 1 && state_->squash.amount == 0 && state_->wobble.degrees == 0;
  still_ = still ? state_ : nullptr;
}

void Animator::describe(ClassBuilder<Animator>& b) {
  b.field("controller", &Animator::controller)
      .field("defaultState", &Animator::defaultState)
      .op("PlayState", &Animator::PlayState);
}

void registerAnimationComponents(ClassRegistry& classes) { classes.add<Animator>(); }

}  // namespace eng
