#pragma once
// The picture size an SVG file declares, read without rasterising it.
#include <optional>
#include <string_view>

#include "platform/math.h"

namespace eng {

// The root element's width and height in pixels (its viewBox when they are
// missing); nothing when the text has no usable <svg> element or its sides are not
// between 1 and 16384 pixels.
std::optional<Vec2> svgPixelSize(std::string_view text);

}  // namespace eng
