#pragma once
// A polyline as a strip of quads with mitred joins.
#include <span>

#include "platform/math.h"
#include "platform/sdl/render_batch.h"

namespace eng {

// Points in screen pixels (y down); widths in pixels, from the first point to the last.
void addLine(RenderBatch& batch, const TexturePatch& white, std::span<const Vec2> points, float startWidth,
             float endWidth, SDL_Color color);

}  // namespace eng
