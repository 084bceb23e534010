#pragma once
// Where each interface object lies on the screen, worked out once per use.
#include <vector>

#include "platform/math.h"

namespace eng {

class Canvas;
class GameObject;
class Scene;

struct WidgetBox {
  GameObject* object;
  Rect rect;   // screen pixels, origin bottom-left
  Vec2 scale;  // screen pixels per canvas reference pixel, object scales included
};

class WidgetLayout {
 public:
  // With room for a full screen of widgets, so that a panel opening in play does not grow it.
  WidgetLayout();

  // Every shown canvas on a screen of this size: canvases by sorting order,
  // each in tree order, so a later box is drawn over an earlier one.
  void build(const Scene& scene, Vec2 screen);
  const std::vector<WidgetBox>& boxes() const { return boxes_; }

 private:
  // Maps a canvas's reference pixels to screen pixels.
  struct Placement {
    Vec2 offset, scale;
    Vec2 apply(Vec2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
  };
  struct Root {
    int order;
    std::size_t seq;
    Canvas* canvas;
  };
  void add(GameObject& obj, Rect parent, Placement placement);

  std::vector<Canvas*> found_;
  std::vector<Root> roots_;
  std::vector<WidgetBox> boxes_;
};

}  // namespace eng
