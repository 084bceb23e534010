#pragma once
// Drawing the world: SVG sprites and lines, seen through the main camera and
// drawn by sorting order, with the interface's canvases on top.
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/camera.h"
#include "platform/codec_fwd.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/reflection.h"
#include "platform/resources.h"

namespace eng {

// An SVG's pixels per world unit.
inline constexpr float kSpritePixelsPerUnit = 100;

// An SVG picture under assets/sprites/. Its size comes from the file's width and
// height, so logic that runs without a screen knows it too.
struct Sprite {
  std::string path;
  std::filesystem::path file;
  Vec2 size;     // world units
  Insets frame;  // world units: the border the picture declares (svgFrame)
};
using SpriteRef = std::shared_ptr<const Sprite>;

template <>
struct ResourceTraits<Sprite> {
  static constexpr const char* folder = "sprites";
  static constexpr const char* extension = ".svg";
  static constexpr const char* kind = "sprite";
  static std::shared_ptr<Sprite> load(const std::filesystem::path& file, const std::string& path, ResourceStore& store);
};

// A sprite drawn centred on its object, turned and scaled with it.
class SpriteRenderer : public Component {
  ENG_COMPONENT(SpriteRenderer, Component)

  SpriteRef sprite;
  Color color;  // multiplies the picture; alpha fades it
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;  // higher draws later, on top
  Vec2 size;             // world units before the object's scale; zero: the sprite's own

  // Squash and wobble an Animator lays over the transform; drawing only, so
  // physics and game logic never see them.
  Vec2 poseScale{1, 1};
  float poseRotation = 0;
  // A drawn-only shift in world units, for moves the physics must not see.
  Vec2 poseOffset;

  Vec2 drawSize() const;
  // The drawn quad in world space: bottom-left, bottom-right, top-right, top-left.
  std::array<Vec2, 4> worldCorners() const;
  // The world box around what is drawn.
  Rect bounds() const;

  static void describe(ClassBuilder<SpriteRenderer>& b);
};

inline constexpr const char* kSolidColorShader = "Custom/Solid Color";

// How a line is coloured: its colour multiplies the line's.
struct Material {
  std::string shader = kSolidColorShader;
  Color color;
  static constexpr auto kFields =
      std::tuple{recordField("shader", &Material::shader), recordField("color", &Material::color)};
};

// A polyline through world points, its width going from startWidth to endWidth.
class LineRenderer : public Component {
  ENG_COMPONENT(LineRenderer, Component)

  std::vector<Vec3> points;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color color;
  int sortingOrder = 0;
  Material material;

  int positionCount() const { return static_cast<int>(points.size()); }
  void setPositionCount(int count);
  // Indices outside 0..positionCount()-1 throw std::out_of_range.
  void SetPosition(int index, Vec3 p);
  Vec3 GetPosition(int index) const;
  // The colour drawn: the line's times its material's.
  Color drawColor() const;

  static void describe(ClassBuilder<LineRenderer>& b);
};

// The module that shows frames: a window, or an offscreen frame when headless.
class Display : public Module {
 public:
  virtual Vec2 pixelSize() const = 0;
  // Batched draw calls the last drawn frame took.
  virtual int drawCalls() const = 0;
  // Pixels per window coordinate: 2 on a high-density desktop, the device's pixel ratio in the page.
  virtual float pixelsPerPoint() const { return 1; }
  // The display's pixels per inch, where it tells them.
  virtual std::optional<float> dotsPerInch() const { return std::nullopt; }
};

// The display's size in pixels; 1280x720 when there is no display.
Vec2 screenSize(Engine& engine);
// A point of the display (pixels, y up from the bottom) in the window's coordinates
// (y down from the top; CSS pixels in the page), where pointer events happen.
Vec2 windowPoint(Engine& engine, Vec2 pixel);
// Pixels on the display for `millimetres` there; none where the display does not tell its size.
std::optional<float> pixelsForMillimetres(Engine& engine, float millimetres);

// SpriteRenderer, LineRenderer, GradientRenderer and Camera.
void registerRenderingComponents(ClassRegistry& classes);

}  // namespace eng
