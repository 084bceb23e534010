/*
 * Turns elapsed time into the frame and pose of an animation state, and loads the controller that
 * holds the states. The time functions work only from the seconds passed in and keep nothing
 * between calls. Loading decodes the JSON first, then checks each state and fills in missing
 * durations, and last resolves the names by which states and the controller refer to a state.
 */
#include <cmath>
#include <set>

#include "platform/animation.h"
#include "platform/object_loader.h"
#include "platform/resource_codec.h"

namespace eng {

// At 10 frames a second, 0.65 seconds gives index 6: with four frames a looping state shows 6 % 4
// = 2, any other holds the last, 3.
std::size_t AnimationState::frameAt(float seconds) const {
  if (frames.empty() || seconds <= 0) return 0;
  auto i = static_cast<std::size_t>(seconds * rate);
  return loop ? i % frames.size() : std::min(i, frames.size() - 1);
}

// With a squash amount of 0.2 and one cycle, a quarter of the duration gives a sine of 1 and so a
// scale of 1.2 by 0.8.
Pose AnimationState::poseAt(float seconds) const {
  float phase = duration > 0 ? seconds / duration : 0;
  // Asked every frame of every animator, and most states neither squash nor wobble.
  float s = squash.amount == 0 ? 0 : squash.amount * std::sin(2 * kPi * squash.cycles * phase);
  return {{1 + s, 1 - s}, wobble.degrees == 0 ? 0 : wobble.degrees * std::sin(2 * kPi * wobble.cycles * phase)};
}

const AnimationState* AnimationController::find(std::string_view name) const {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

std::shared_ptr<AnimationController> ResourceTraits<AnimationController>::load(const std::filesystem::path& file,
                                                                               const std::string& path,
                                                                               ResourceStore& store) {
  LoadContext ctx(file.string(), &store);
  auto c = std::make_shared<AnimationController>();
  Codec<AnimationController>::read(readJsonFile(file), *c, ctx, "");
  c->path = path;
  if (c->states.empty()) ctx.fail("/states", "a controller needs at least one state");
  // Holds views into the states' own names, which stay valid because the vector is not resized
  // here.
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < c->states.size(); ++i) {
    auto& s = c->states[i];
    std::string at = "/states/" + std::to_string(i);
    if (s.name.empty()) ctx.fail(at + "/name", "a state needs a name");
    if (!names.insert(s.name).second) ctx.fail(at + "/name", "a second state named \"" + s.name + "\"");
    // Negated so that NaN is refused too, and placed before the division by rate below.
    if (!(s.rate > 0)) ctx.fail(at + "/rate", "expected frames a second greater than 0");
    if (s.duration < 0) ctx.fail(at + "/duration", "expected seconds of 0 or more");
    if (s.duration == 0) {
      if (s.frames.empty()) ctx.fail(at, "a state needs frames or a duration");
      // Six frames at 12 a second last 0.5 seconds.
      s.duration = static_cast<float>(s.frames.size()) / s.rate;
    }
  }
  for (std::size_t i = 0; i < c->states.size(); ++i) {
    const auto& next = c->states[i].next;
    // An empty next is allowed; a named one may be the state itself or one later in the list.
    if (!next.empty() && !c->find(next))
      ctx.fail("/states/" + std::to_string(i) + "/next", "no state \"" + next + "\"");
  }
  if (c->defaultState.empty()) c->defaultState = c->states.front().name;
  if (!c->find(c->defaultState)) ctx.fail("/defaultState", "no state \"" + c->defaultState + "\"");
  return c;
}

}  // namespace eng
