#pragma once
// The picture size an SVG file declares, read without rasterising it, and the
// same picture restated at another size.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math.h"

namespace eng {

// The root element's width and height in pixels (its viewBox when they are
// missing); nothing when the text has no usable <svg> element or its sides are not
// between 1 and 16384 pixels.
std::optional<Vec2> svgPixelSize(std::string_view text);

// The frame a picture declares on its root element, data-frame="TOP RIGHT BOTTOM
// LEFT" in its pixels: how far in from each side its border reaches, so that what
// is laid over it can stay clear of the border however it is stretched. All zero
// when it declares none; nothing when the value is not four numbers, none
// negative, that leave some of the picture inside, or the size is unusable.
std::optional<Insets> svgFrame(std::string_view text);

// The file's whole text; nothing when it cannot be read.
std::optional<std::string> readSvgText(const std::filesystem::path& file);

// The text with its root element declaring `width` x `height` pixels and its
// picture stretched to fill them, whatever their proportions; nothing when
// svgPixelSize has nothing for it.
std::optional<std::string> stretchedSvg(std::string_view text, int width, int height);

}  // namespace eng
