#pragma once
// The orthographic camera. Screen pixels have their origin at the bottom-left,
// y up (as in input.h); the world is y up too. The camera looks along +z and its
// object's x, y is the centre of the view.
#include "platform/component.h"
#include "platform/math.h"
#include "platform/reflection.h"

namespace eng {

class Engine;

// One camera's mapping between world units and the pixels of a screen.
struct CameraView {
  Vec2 center;          // world point at the middle of the screen
  float pixelsPerUnit;  // screen pixels per world unit
  Vec2 screen;          // screen size in pixels

  constexpr Vec2 toScreen(Vec2 world) const { return (world - center) * pixelsPerUnit + screen * 0.5f; }
  constexpr Vec2 toWorld(Vec2 pixels) const { return (pixels - screen * 0.5f) / pixelsPerUnit + center; }
  // The world rectangle in sight.
  constexpr Rect visible() const {
    Vec2 half = screen * (0.5f / pixelsPerUnit);
    return {center - half, center + half};
  }
};

class Camera : public Component {
  ENG_COMPONENT(Camera, Component)

  // Half the view's height in world units.
  float orthographicSize = 5;
  // What the frame is cleared to before the world is drawn.
  Color background{0.42f, 0.71f, 0.92f, 1};

  // Screen width over height.
  float aspect() const;
  CameraView view() const;

  // A screen point's z is its distance in front of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screenPixels) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // 0..1 across the screen, origin bottom-left.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;

  struct Ray {
    Vec3 origin, direction;
  };
  // From the camera's plane straight into the scene.
  Ray ScreenPointToRay(Vec2 screenPixels) const;

  // The first active camera tagged "MainCamera", else the first one to come on; null if none.
  static Camera* main(Engine& engine);
  void onEnable() override;
  void onDisable() override;

  static void describe(ClassBuilder<Camera>& b);
};

}  // namespace eng
