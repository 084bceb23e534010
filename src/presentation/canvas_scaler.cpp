#include "presentation/canvas_scaler.h"

#include <cstdio>
#include <cstdlib>

#include "platform/class_builder.h"
#include "platform/rendering.h"
#include "platform/widgets.h"

void CanvasScalerScript::describe(eng::ClassBuilder<CanvasScalerScript>& b) {
  using C = CanvasScalerScript;
  b.field("is1125_0_ScaleChange", &C::is1125_0_ScaleChange)
      .field("is1536_1_ScaleChange", &C::is1536_1_ScaleChange)
      .field("IsPortrait", &C::IsPortrait)
      .field("NormalScal", &C::NormalScal);
}

float CanvasScalerScript::matchFor(float r) const {
  // Rounded to two decimals as text, as the screen shapes are named.
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(r));
  const float r2 = std::strtof(text, nullptr);
  if (IsPortrait) {
    if (r == 0.75f && is1536_1_ScaleChange) return 1;
    if (r2 == 0.46f && is1125_0_ScaleChange) return 0;
    return NormalScal;
  }
  // From 4:3 on to the squarer (and portrait) screens the width decides, from
  // 19.5:9 on to the wider ones the height: the whole reference frame then shows.
  if (r2 <= 1.33f && is1536_1_ScaleChange) return 0;
  if (r2 >= 2.17f && is1125_0_ScaleChange) return 1;
  return NormalScal;
}

void CanvasScalerScript::start() {
  const eng::Vec2 screen = eng::screenSize(engine());
  const float match = matchFor(screen.x / screen.y);
  if (auto* canvas = gameObject().getComponent<eng::Canvas>()) canvas->matchWidthOrHeight = match;
}
