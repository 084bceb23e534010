/*
 * Turns the primary pointer into button presses. On a press, and for as long as that press stays
 * captured, beginFrame rebuilds the layout, hit-tests it from the topmost box down and consumes
 * the pointer. held_ and captured_ carry the press from the frame it began to the frame it ends.
 */
#include <algorithm>

#include "platform/input.h"
#include "platform/widgets.h"

namespace eng {
namespace {

// The first touch where there is one, else the mouse's primary button.
struct Pointer {
  bool down, held, up, canceled;
  Vec2 at;
};

Pointer primaryPointer(const Input& in) {
  if (in.touchCount() > 0) {
    const Touch& t = in.GetTouch(0);
    bool over = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    return {t.phase == TouchPhase::Began, !over, over, t.phase == TouchPhase::Canceled, t.position};
  }
  return {in.GetMouseButtonDown(0), in.GetMouseButton(0), in.GetMouseButtonUp(0), false, in.mousePosition()};
}

Rect grownTo(Rect r, float size) {
  const Vec2 c = r.center();
  const float halfX = std::max(r.size().x, size) / 2, halfY = std::max(r.size().y, size) / 2;
  return {{c.x - halfX, c.y - halfY}, {c.x + halfX, c.y + halfY}};
}

}  // namespace

WidgetInput::Hit WidgetInput::hitTest(const WidgetLayout& layout, Vec2 screenPoint) const {
  const auto& boxes = layout.boxes();
  // A near miss is only remembered, so a button lower down that is drawn under the point still
  // wins. With a minimum of 48, a 20 by 60 box is tried as 48 by 60.
  Button* near = nullptr;  // the topmost button whose grown area holds the point
  for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
    auto* button = it->object->getComponent<Button>();
    if (button && button->isActiveAndEnabled() && button->interactable) {
      if (it->rect.contains(screenPoint)) return {button, true};
      if (!near && grownTo(it->rect, minTapSize_).contains(screenPoint)) near = button;
      continue;
    }
    if (!it->rect.contains(screenPoint)) continue;
    auto* image = it->object->getComponent<Image>();
    // The search ends at this image, so near can only be a button above it; the press is taken
    // even with none.
    if (image && image->isActiveAndEnabled() && image->raycastTarget) return {near, true};
  }
  return {near, near != nullptr};
}

void WidgetInput::beginFrame() {
  Input* in = engine_.module<Input>();
  if (!in) return;
  Pointer p = primaryPointer(*in);
  if (!p.down && !captured_) return;

  layout_.build(engine_.scene(), screenSize(engine_));
  Hit hit = hitTest(layout_, p.at);
  if (p.down) {
    if (Button* old = held_.get()) old->pressed_ = false;
    held_ = hit.button;
    captured_ = hit.taken;
  }
  if (!captured_) return;
  in->consumePointer();
  Button* b = held_.get();
  // held_ outlasts a slide off the button, so sliding back shows it pressed again.
  if (b) b->pressed_ = p.held && hit.button == b;
  if (p.held) return;
  captured_ = false;
  // Cleared before click, so the binding runs with no press in progress.
  held_ = nullptr;
  if (b && p.up && !p.canceled && hit.button == b) b->click();
}

}  // namespace eng
