/*
 * Flattens the trees under the canvases into one list of screen rectangles. build sorts the
 * outermost canvases, and add walks down from each, handing on the parent's rectangle in reference
 * pixels and the placement that maps it to the screen. A parent is pushed before its children,
 * which gives the list its drawing order.
 */
#include "platform/widget_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/scene.h"
#include "platform/widgets.h"

namespace eng {
namespace {

// A nested canvas is reached by the walk from the outer one; as a root too, its objects would be
// listed twice.
bool insideAnotherCanvas(const GameObject& obj) {
  for (const GameObject* p = obj.parent(); p; p = p->parent())
    if (p->getComponent<Canvas>()) return true;
  return false;
}

Rect ordered(Vec2 a, Vec2 b) {
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

constexpr std::size_t kRoomForWidgets = 256;

}  // namespace

WidgetLayout::WidgetLayout() {
  found_.reserve(kRoomForWidgets);
  roots_.reserve(kRoomForWidgets);
  boxes_.reserve(kRoomForWidgets);
}

void WidgetLayout::build(const Scene& scene, Vec2 screen) {
  found_.clear();
  roots_.clear();
  boxes_.clear();
  scene.findComponents(found_);
  for (Canvas* c : found_)
    if (!insideAnotherCanvas(c->gameObject())) roots_.push_back({c->sortingOrder, roots_.size(), c});
  // std::sort is not stable, so seq keeps canvases of equal order as they were found.
  std::sort(roots_.begin(), roots_.end(),
            [](const Root& a, const Root& b) { return a.order != b.order ? a.order < b.order : a.seq < b.seq; });
  for (const Root& r : roots_) {
    float s = r.canvas->scaleFactor(screen);
    GameObject& obj = r.canvas->gameObject();
    // At scale 1.5 a 1920 by 1080 screen is 1280 by 720 here.
    Rect full{{0, 0}, screen / s};
    boxes_.push_back({&obj, {{0, 0}, screen}, {s, s}});
    for (std::size_t i = 0; i < obj.childCount(); ++i) add(obj.child(i), full, {{0, 0}, {s, s}});
  }
}

void WidgetLayout::add(GameObject& obj, Rect parent, Placement placement) {
  if (!obj.activeInHierarchy()) return;
  const auto* ui = obj.getComponent<UiRect>();
  Rect local = ui ? ui->layout(parent) : parent;
  Vec2 pivot = ui ? ui->pivot : Vec2{0.5f, 0.5f};
  Vec2 p = local.min + Vec2{local.size().x * pivot.x, local.size().y * pivot.y};
  Vec3 s = obj.localScale();
  // Scaling about the pivot: x -> p + s (x - p), then the parent's placement.
  Placement own{placement.apply({p.x - s.x * p.x, p.y - s.y * p.y}),
                {placement.scale.x * s.x, placement.scale.y * s.y}};
  // A negative scale swaps the corners, hence ordered and abs.
  boxes_.push_back(
      {&obj, ordered(own.apply(local.min), own.apply(local.max)), {std::abs(own.scale.x), std::abs(own.scale.y)}});
  // Children get the unscaled rectangle, because own already carries the scale.
  for (std::size_t i = 0; i < obj.childCount(); ++i) add(obj.child(i), local, own);
}

}  // namespace eng
