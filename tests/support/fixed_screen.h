#pragma once
// A screen of any shape, so the cameras see the aspect of a given window.
#include "platform/rendering.h"

class FixedScreen : public eng::Display {
 public:
  eng::Vec2 size{1280, 720};
  eng::Vec2 pixelSize() const override { return size; }
  int drawCalls() const override { return 0; }
};
