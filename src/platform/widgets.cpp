/*
 * Holds the arithmetic of the interface components and lists their fields by name. Canvas turns
 * the screen's size into a scale, UiRect places a rectangle in its parent, and Image fits its
 * picture into the result. A button's look follows from its pressed and interactable state at the
 * time of asking.
 */
#include "platform/widgets.h"

#include "platform/class_builder.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Blends the two ratios as logarithms, so doubling and halving weigh the same. A 2560 by 720
// screen against 1280 by 720 at match 0.5 gives 2 to the power 0.5, about 1.41. A size of zero or
// less gives 1, which keeps the logarithms defined and lets callers divide by the result.
float Canvas::scaleFactor(Vec2 screen) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float byWidth = std::log2(screen.x / referenceResolution.x);
  float byHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(lerp(byWidth, byHeight, matchWidthOrHeight));
}

void Canvas::describe(ClassBuilder<Canvas>& b) {
  b.field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("sortingOrder", &Canvas::sortingOrder);
}

// In a 1280 by 720 parent, anchors and pivot at (1, 1), position (-20, -20) and size 96 put the
// pivot at (1260, 700), so the rectangle runs from (1164, 604) to there.
Rect UiRect::layout(Rect parent) const {
  Vec2 ps = parent.size();
  Vec2 aMin = parent.min + Vec2{ps.x * anchorMin.x, ps.y * anchorMin.y};
  Vec2 aMax = parent.min + Vec2{ps.x * anchorMax.x, ps.y * anchorMax.y};
  Vec2 size = aMax - aMin + sizeDelta;
  Vec2 at = aMin + Vec2{(aMax.x - aMin.x) * pivot.x, (aMax.y - aMin.y) * pivot.y} + anchoredPosition;
  Vec2 min = at - Vec2{size.x * pivot.x, size.y * pivot.y};
  return {min, min + size};
}

void UiRect::describe(ClassBuilder<UiRect>& b) {
  b.field("anchorMin", &UiRect::anchorMin)
      .field("anchorMax", &UiRect::anchorMax)
      .field("pivot", &UiRect::pivot)
      .field("anchoredPosition", &UiRect::anchoredPosition)
      .field("sizeDelta", &UiRect::sizeDelta);
}

Rect Image::shownRect(Rect box, const Sprite& picture) const {
  if (!preserveAspect || picture.size.x <= 0 || picture.size.y <= 0) return box;
  const Vec2 size = box.size();
  // The smaller ratio wins: a 50 by 50 picture in a 200 by 100 box is doubled, and half of that is
  // 50 each way.
  const Vec2 half = picture.size * (std::min(size.x / picture.size.x, size.y / picture.size.y) * 0.5f);
  return {box.center() - half, box.center() + half};
}

Rect Image::insideFrame(Rect box) const {
  if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0) return box;
  const Rect shown = shownRect(box, *sprite);
  // Taken per axis, since without preserveAspect the two can differ.
  const Vec2 stretch{shown.size().x / sprite->size.x, shown.size().y / sprite->size.y};
  return inset(shown, sprite->frame * stretch);
}

void Image::describe(ClassBuilder<Image>& b) {
  b.field("sprite", &Image::sprite)
      .field("color", &Image::color)
      .field("preserveAspect", &Image::preserveAspect)
      .field("raycastTarget", &Image::raycastTarget);
}

void Text::describe(ClassBuilder<Text>& b) {
  b.field("text", &Text::text)
      .field("color", &Text::color)
      .field("fontSize", &Text::fontSize)
      .field("alignment", &Text::alignment);
}

void Button::click() {
  if (interactable) onClick.invoke();
}

Color Button::tint() const {
  if (!interactable) return {0.78f, 0.78f, 0.78f, 0.5f};
  return pressed_ && !pressedSprite ? Color{0.7f, 0.7f, 0.7f, 1} : Color{};
}

// The result refers to this button's pressedSprite or to the caller's own normal, so it must not
// outlive either.
const SpriteRef& Button::shownSprite(const SpriteRef& normal) const {
  return pressed_ && interactable && pressedSprite ? pressedSprite : normal;
}

void Button::describe(ClassBuilder<Button>& b) {
  b.field("onClick", &Button::onClick)
      .field("interactable", &Button::interactable)
      .field("pressedSprite", &Button::pressedSprite);
}

void registerWidgetComponents(ClassRegistry& classes) {
  classes.add<Canvas>();
  classes.add<UiRect>();
  classes.add<Image>();
  classes.add<Text>();
  classes.add<Button>();
}

}  // namespace eng
