#pragma once
// Colour that changes smoothly over an area, drawn from a small picture of its stops
// stretched over it: a sky costs a kilobyte, not megabytes of pixels.
#include <array>
#include <tuple>
#include <vector>

#include "platform/codec_fwd.h"
#include "platform/math.h"
#include "platform/reflection.h"

namespace eng {

// A colour at `offset`: 0 is the top (or the centre), 1 the bottom (or the rim).
struct GradientStop {
  float offset = 0;
  Color color;
  bool operator==(const GradientStop&) const = default;
  static constexpr auto kFields =
      std::tuple{recordField("offset", &GradientStop::offset), recordField("color", &GradientStop::color)};
};

// Centred on its object and turned and scaled with it. Linear: a size.x by size.y
// rectangle, the stops running from its top edge down. Radial: a disc of diameter
// size.x, the stops running from the centre out; nothing is drawn past the last stop.
// Data fields: "size", "radial", "stops" (offsets rising), "sortingOrder".
class GradientRenderer : public Component {
  ENG_COMPONENT(GradientRenderer, Component)

  Vec2 size{1, 1};
  bool radial = false;
  std::vector<GradientStop> stops;
  int sortingOrder = 0;

  // The world box the gradient covers.
  Rect bounds() const;
  // The rectangle it is drawn over (a disc's square), turned and scaled with its
  // object: bottom-left, bottom-right, top-right, top-left.
  std::array<Vec2, 4> worldCorners() const;
  // The colour at `offset` (0 the top or centre, 1 the bottom or rim); clear
  // outside the stops.
  Color colorAt(float offset) const;

  static void describe(ClassBuilder<GradientRenderer>& b);
};

}  // namespace eng
