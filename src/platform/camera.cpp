/*
 * Maps points between screen pixels, the 0..1 viewport and the world by building a fresh
 * CameraView on each call, so a resized screen or a moved object counts at once. Depth skips that
 * mapping and is a plain offset from the object's z. Apart from this, cameras join a list shared
 * through the engine when enabled and leave it when disabled, and main picks from that list.
 */
#include "platform/camera.h"

#include <vector>

#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/rendering.h"

namespace eng {

float Camera::aspect() const {
  Vec2 s = screenSize(engine());
  return s.y > 0 ? s.x / s.y : 1;
}

CameraView Camera::view() const {
  Vec2 s = screenSize(engine());
  // The floor keeps the divisor above zero. With a size of 5 and a screen 1080 pixels high, the
  // scale is 1080 / 10 = 108 pixels per unit.
  float half = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  return {gameObject().position().xy(), s.y / (2 * half), s};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPixels) const {
  return {view().toWorld(screenPixels.xy()), gameObject().position().z + screenPixels.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return {view().toScreen(world.xy()), world.z - gameObject().position().z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  CameraView v = view();
  Vec2 p = v.toScreen(world.xy());
  return {p.x / v.screen.x, p.y / v.screen.y, world.z - gameObject().position().z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  CameraView v = view();
  return ScreenToWorldPoint({viewport.x * v.screen.x, viewport.y * v.screen.y, viewport.z});
}

Camera::Ray Camera::ScreenPointToRay(Vec2 screenPixels) const {
  return {ScreenToWorldPoint({screenPixels, 0}), {0, 0, 1}};
}

namespace {

// The cameras that are active and enabled, in the order they came on: kept up
// as they switch, so finding the main one each frame walks no tree.
struct ActiveCameras {
  std::vector<Camera*> list;
};

}  // namespace

void Camera::onEnable() { engine().service<ActiveCameras>().list.push_back(this); }

void Camera::onDisable() { std::erase(engine().service<ActiveCameras>().list, this); }

Camera* Camera::main(Engine& engine) {
  const auto& cameras = engine.service<ActiveCameras>().list;
  // Tags are compared on each call, so a change of tag needs no new registration.
  for (Camera* c : cameras)
    if (c->gameObject().compareTag("MainCamera")) return c;
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera::describe(ClassBuilder<Camera>& b) {
  b.field("orthographicSize", &Camera::orthographicSize, Limits{1e-2, 1e4}).field("background", &Camera::background);
}

}  // namespace eng
