#pragma once
// Colour that changes smoothly over an area, drawn as triangles with a colour at
// each corner instead of a picture: a sky costs a few vertices, not megabytes of pixels.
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
  static constexpr auto kFields =
      std::tuple{recordField("offset", &GradientStop::offset), recordField("color", &GradientStop::color)};
};

struct GradientVertex {
  Vec2 position;  // world units
  Color color;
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
  // Appends world-space triangles; indices count from the first vertex appended.
  void mesh(std::vector<GradientVertex>& vertices, std::vector<int>& indices) const;

  static void describe(ClassBuilder<GradientRenderer>& b);
};

}  // namespace eng
