/*
 * Plays scripted button presses by injecting mouse events into the engine's input, at most one
 * press or release per call of afterFrame. The list is walked with next_, and a press is held back
 * until its shots are over, the result is in where that matters, and its delay has passed.
 * mayShoot reads the same counts from the other side, so presses and shots take turns as they were
 * given.
 */
#include "host/press_player.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/rendering.h"
#include "platform/widget_layout.h"
#include "platform/widgets.h"

namespace {

// Whether the object's name and those of its ancestors end with the path's parts.
bool matches(const eng::GameObject& obj, const std::string& path) {
  // Compares from the last part upwards, one parent per part: "PausePanel/ResumeButton" needs a
  // ResumeButton whose direct parent is PausePanel. Whatever lies above that is free, and running
  // out of parents is no match.
  const eng::GameObject* at = &obj;
  std::string_view rest = path;
  while (!rest.empty()) {
    const auto slash = rest.rfind('/');
    const std::string_view part = slash == std::string_view::npos ? rest : rest.substr(slash + 1);
    if (!at || at->name() != part) return false;
    at = at->parent();
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(0, slash);
  }
  return true;
}

std::string pathOf(const eng::GameObject& obj) {
  return obj.parent() ? pathOf(*obj.parent()) + "/" + obj.name() : obj.name();
}

}  // namespace

std::optional<Press> parsePress(const std::string& text) {
  Press press;
  press.name = text;
  if (auto at = text.find('@'); at != std::string::npos) {
    press.name = text.substr(0, at);
    const std::string t = text.substr(at + 1);
    auto [end, ec] = eng::readNumber(t.data(), t.data() + t.size(), press.delay);
    // Written as "not within range" so that a NaN, which fails every comparison, is refused as
    // well.
    if (ec != std::errc() || end != t.data() + t.size() || !(press.delay >= 0 && std::isfinite(press.delay)))
      return std::nullopt;
  }
  // A slash at either end would leave an empty part in the path.
  if (press.name.empty() || press.name.front() == '/' || press.name.back() == '/') return std::nullopt;
  return press;
}

// With shotsBefore at 1, shot 0 may start (1 > 0) but shot 1 may not (1 > 1 fails). Looking at the
// next press is enough, as parsing gives later presses equal or higher counts.
bool PressPlayer::mayShoot(std::size_t shotIndex) const {
  return next_ >= presses_.size() || presses_[next_].shotsBefore > shotIndex;
}

void PressPlayer::afterFrame(eng::Engine& engine, std::size_t shotsDone, float shotDoneAt, bool decided) {
  eng::Input& input = *engine.module<eng::Input>();
  const float now = engine.time().unscaledTime();
  lastTaken_ = false;
  // Second half of a press: the finger lifts where it went down. Returning here keeps the next
  // press out of this frame, and lastTaken_ keeps pending() true until the following call.
  if (held_) {
    input.injectMouseButton(false, *held_);
    held_.reset();
    lastPressAt_ = now;
    ++next_;
    lastTaken_ = true;
    return;
  }
  if (next_ >= presses_.size()) return;
  const Press& press = presses_[next_];
  if (shotsDone < press.shotsBefore) return;
  // After the last shot a press waits for the level's result, and its delay counts from there.
  if (shotCount_ > 0 && press.shotsBefore >= shotCount_ && !decided) {
    // Moves along with each undecided frame, so once the result comes it holds the time of the
    // last frame without one.
    decidedAt_ = now;
    return;
  }
  // The latest event counts: with the last press at 3 s and the shot over at 5 s, a delay of 0.5
  // runs out at 5.5 s. A press given before any shot ignores shot times.
  const float since = std::max(press.shotsBefore > 0 ? std::max(lastPressAt_, shotDoneAt) : lastPressAt_, decidedAt_);
  if (now - since < press.delay) return;
  if (press.name == kBackKey) {
    engine.log().line("press: " + press.name);
    input.injectBack();
    lastPressAt_ = now;
    ++next_;
    lastTaken_ = true;
    return;
  }

  eng::WidgetLayout layout;
  layout.build(engine.scene(), eng::screenSize(engine));
  const auto* widgets = engine.module<eng::WidgetInput>();
  std::vector<const eng::WidgetBox*> found;
  std::string visible;
  for (const eng::WidgetBox& box : layout.boxes()) {
    auto* button = box.object->getComponent<eng::Button>();
    if (!button || !button->isActiveAndEnabled()) continue;
    // Shown but under a panel, it is out of a finger's reach.
    if (widgets && widgets->buttonAt(layout, box.rect.center()) != button) continue;
    visible += (visible.empty() ? "" : ", ") + box.object->name();
    if (matches(*box.object, press.name)) found.push_back(&box);
  }
  // There is no second try on a later frame, so the delay has to cover the time the screen needs
  // to appear.
  if (found.empty())
    throw PressError("--press " + press.name + ": no visible widget of that name; the visible ones are " +
                     (visible.empty() ? "none" : visible));
  if (found.size() > 1) {
    std::string paths;
    for (const eng::WidgetBox* box : found) paths += (paths.empty() ? "" : ", ") + pathOf(*box->object);
    throw PressError("--press " + press.name + ": more than one visible widget has that name (" + paths +
                     "); name one by a path from an ancestor");
  }
  held_ = found.front()->rect.center();
  engine.log().line("press: " + press.name);
  input.injectMouseMove(*held_);
  input.injectMouseButton(true, *held_);
}
