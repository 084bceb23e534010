#pragma once
// A screen of any shape, so the cameras see the aspect of a given window; with
// `dpi`, one that tells its size, as a phone's does.
#include <optional>

#include "platform/rendering.h"

class FixedScreen : public eng::Display {
 public:
  eng::Vec2 size{1280, 720};
  std::optional<float> dpi;
  eng::Vec2 pixelSize() const override { return size; }
  int drawCalls() const override { return 0; }
  std::optional<float> dotsPerInch() const override { return dpi; }
};
