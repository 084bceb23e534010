#pragma once
// The interface: canvases of anchored rectangles drawn over the world, with
// images, text and buttons. Sizes and positions are canvas reference pixels.
//
// In a scene file an interface is a tree of objects under one with a Canvas:
//   {"name": "Hud", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}],
//    "children": [
//      {"name": "Pause", "components": [
//        {"type": "UiRect", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
//         "anchoredPosition": [-20, -20], "sizeDelta": [96, 96]},
//        {"type": "Image", "sprite": "ui/pause"},
//        {"type": "Button", "onClick": {"object": "Game", "component": "GameWorld", "op": "Pause"}}]}]}
// An object under a canvas with no UiRect fills its parent. Later siblings draw
// over earlier ones, children over their parents; the object's scale (x, y)
// scales its rectangle and children about its pivot. Panels are objects shown
// and hidden with setActive.
#include <string>
#include <vector>

#include "platform/binding.h"
#include "platform/codec_fwd.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/reflection.h"
#include "platform/rendering.h"
#include "platform/widget_layout.h"

namespace eng {

// Scales the interface with the screen: by the width's ratio to the reference
// (match 0), the height's (match 1), or geometrically between.
class Canvas : public Component {
  ENG_COMPONENT(Canvas, Component)

  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;  // canvases with higher values draw on top

  // Screen pixels per reference pixel.
  float scaleFactor(Vec2 screen) const;

  static void describe(ClassBuilder<Canvas>& b);
};

// An anchored rectangle. The anchors are fractions of the parent's rectangle;
// where they differ the rectangle stretches with the parent, plus sizeDelta.
// anchoredPosition places the pivot relative to the anchors' point at the pivot.
class UiRect : public Component {
  ENG_COMPONENT(UiRect, Component)

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // This rectangle inside a parent rectangle of the same space.
  Rect layout(Rect parent) const;

  static void describe(ClassBuilder<UiRect>& b);
};

// A sprite stretched over the rectangle, or a plain colour when there is none.
class Image : public Component {
  ENG_COMPONENT(Image, Component)

  SpriteRef sprite;
  Color color;
  // Fits the sprite inside the rectangle without stretching it.
  bool preserveAspect = false;
  // Takes presses: a button beneath it cannot be pressed, and a press on it does
  // not reach the game. A modal panel sets this.
  bool raycastTarget = false;

  // Where `picture` is drawn in the rectangle `box`.
  Rect shownRect(Rect box, const Sprite& picture) const;
  // What of `box` lies inside the sprite's frame, stretched as the sprite is:
  // where what lies over a framed panel stays clear of its border. The whole
  // box when there is no sprite.
  Rect insideFrame(Rect box) const;

  static void describe(ClassBuilder<Image>& b);
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
template <>
struct EnumNames<TextAnchor> {
  static constexpr const char* names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                          "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
};

// Text placed in the rectangle, wrapped at its width; "\n" breaks lines.
class Text : public Component {
  ENG_COMPONENT(Text, Component)

  std::string text;
  Color color;
  int fontSize = 32;  // reference pixels
  TextAnchor alignment = TextAnchor::MiddleCenter;

  static void describe(ClassBuilder<Text>& b);
};

// Calls its binding when a press that began on it is released over it. It
// looks pressed through the Image on its object: a darker tint, or pressedSprite.
class Button : public Component {
  ENG_COMPONENT(Button, Component)

  OpBinding onClick;
  bool interactable = true;
  SpriteRef pressedSprite;

  // Held down with the pointer still over it.
  bool isPressed() const { return pressed_; }
  // Calls the binding if interactable.
  void click();
  // What the Image shows: its tint, and the sprite in place of `normal`.
  Color tint() const;
  const SpriteRef& shownSprite(const SpriteRef& normal) const;

  static void describe(ClassBuilder<Button>& b);

 private:
  friend class WidgetInput;
  bool pressed_ = false;
};

// Routes the pointer to buttons before the game sees it. Add it after the
// Input module so it reads the frame's pointer.
class WidgetInput : public Module {
 public:
  explicit WidgetInput(Engine& engine) : engine_(engine) {}
  void beginFrame() override;

  // A button takes presses over at least this many screen pixels each way
  // around its centre, however small the window draws it; a button drawn
  // where the press falls wins over one that is only near.
  void setMinTapSize(float pixels) { minTapSize_ = pixels; }
  float minTapSize() const { return minTapSize_; }
  // The button a press at this point of the layout would reach: none where a
  // panel over the buttons takes it.
  Button* buttonAt(const WidgetLayout& layout, Vec2 screenPoint) const { return hitTest(layout, screenPoint).button; }
  // 48 density-independent pixels at a display's dots per inch.
  static float tapSizeFor(float dpi) { return 48 * dpi / 160; }

 private:
  struct Hit {
    Button* button = nullptr;
    bool taken = false;  // by a button or an image that takes presses
  };
  Hit hitTest(const WidgetLayout& layout, Vec2 screenPoint) const;

  Engine& engine_;
  WidgetLayout layout_;
  Ref<Button> held_;
  bool captured_ = false;
  float minTapSize_ = 48;
};

// Canvas, UiRect, Image, Text and Button.
void registerWidgetComponents(ClassRegistry& classes);

}  // namespace eng
