/*
 * Loads SVG pictures as sprites measured in world units, works out the size, place and colour that
 * sprites and lines are drawn with, and converts display pixels to other units. A sprite's bounds
 * come from its corners, which in turn come from its draw size, so a change to the draw size
 * reaches all three. The display helpers look up the Display module on each call and have an
 * answer ready for when there is none.
 */
#include "platform/rendering.h"

#include <stdexcept>

#include "platform/class_builder.h"
#include "platform/gradient.h"
#include "platform/svg_size.h"

namespace eng {

std::shared_ptr<Sprite> ResourceTraits<Sprite>::load(const std::filesystem::path& file, const std::string& path,
                                                     ResourceStore&) {
  const auto text = readSvgText(file);
  if (!text) throw LoadError(file.string() + ": cannot be read");
  auto pixels = svgPixelSize(*text);
  if (!pixels) throw LoadError(file.string() + ": not an SVG with a width and height from 1 to 16384 pixels");
  auto frame = svgFrame(*text);
  if (!frame)
    throw LoadError(file.string() +
                    ": data-frame must be four pixel widths, TOP RIGHT BOTTOM LEFT, inside the picture");
  // Size and frame are divided by the same factor, so they stay in proportion: a 200 by 50 pixel
  // picture measures 2 by 0.5 units.
  const float k = kSpritePixelsPerUnit;
  return std::make_shared<Sprite>(
      Sprite{path, file, *pixels / k, {frame->top / k, frame->right / k, frame->bottom / k, frame->left / k}});
}

Vec2 SpriteRenderer::drawSize() const {
  // One non-zero axis is enough to replace the sprite's own size, so {2, 0} draws with no height.
  // With neither size nor sprite the result is zero.
  Vec2 own = size.x != 0 || size.y != 0 ? size : (sprite ? sprite->size : Vec2{});
  return {own.x * poseScale.x, own.y * poseScale.y};
}

std::array<Vec2, 4> SpriteRenderer::worldCorners() const {
  const GameObject& obj = gameObject();
  Vec3 scale = obj.lossyScale();
  Vec2 half = drawSize() * 0.5f;
  half = {half.x * scale.x, half.y * scale.y};
  // The pose offset is added in world space, after scaling, so neither the object's scale nor its
  // rotation affects it.
  return turnedBox(obj.position().xy() + poseOffset, half, obj.rotation() + poseRotation);
}

Rect SpriteRenderer::bounds() const { return boundsOf(worldCorners()); }

// The pose members are not declared here, so data cannot set them.
void SpriteRenderer::describe(ClassBuilder<SpriteRenderer>& b) {
  b.field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("flipX", &SpriteRenderer::flipX)
      .field("flipY", &SpriteRenderer::flipY)
      .field("sortingOrder", &SpriteRenderer::sortingOrder)
      .field("size", &SpriteRenderer::size);
}

void LineRenderer::setPositionCount(int count) { points.resize(count < 0 ? 0 : static_cast<std::size_t>(count)); }

void LineRenderer::SetPosition(int index, Vec3 p) {
  if (index < 0) throw std::out_of_range("LineRenderer::SetPosition: negative index");
  // Setting a point never grows the line: at() throws past the end, so setPositionCount must make
  // room first.
  points.at(static_cast<std::size_t>(index)) = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0) throw std::out_of_range("LineRenderer::GetPosition: negative index");
  return points.at(static_cast<std::size_t>(index));
}

Color LineRenderer::drawColor() const {
  const Color& m = material.color;
  return {color.r * m.r, color.g * m.g, color.b * m.b, color.a * m.a};
}

void LineRenderer::describe(ClassBuilder<LineRenderer>& b) {
  b.field("points", &LineRenderer::points)
      .field("startWidth", &LineRenderer::startWidth)
      .field("endWidth", &LineRenderer::endWidth)
      .field("color", &LineRenderer::color)
      .field("sortingOrder", &LineRenderer::sortingOrder)
      .field("material", &LineRenderer::material);
}

Vec2 screenSize(Engine& engine) {
  if (auto* d = engine.module<Display>()) return d->pixelSize();
  return {1280, 720};
}

Vec2 windowPoint(Engine& engine, Vec2 pixel) {
  const auto* d = engine.module<Display>();
  const float scale = d ? d->pixelsPerPoint() : 1;
  // The flip uses the height in pixels, so it comes before the division: at height 1440 and scale
  // 2, y 40 becomes 700.
  return Vec2{pixel.x, screenSize(engine).y - pixel.y} / scale;
}

std::optional<float> pixelsForMillimetres(Engine& engine, float millimetres) {
  constexpr float kMillimetresPerInch = 25.4f;
  const auto* d = engine.module<Display>();
  const auto dpi = d ? d->dotsPerInch() : std::nullopt;
  if (!dpi) return std::nullopt;
  return millimetres / kMillimetresPerInch * *dpi;
}

void registerRenderingComponents(ClassRegistry& classes) {
  classes.add<SpriteRenderer>();
  classes.add<LineRenderer>();
  classes.add<GradientRenderer>();
  classes.add<Camera>();
}

}  // namespace eng
