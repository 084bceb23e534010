#include "platform/camera.h"

#include "platform/engine.h"
#include "platform/rendering.h"

namespace eng {

float Camera::aspect() const {
  Vec2 s = screenSize(engine());
  return s.y > 0 ? s.x / s.y : 1;
}

CameraView Camera::view() const {
  Vec2 s = screenSize(engine());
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

// Depth first in tree order, skipping inactive branches; a tagged camera wins.
Camera* search(const GameObject& obj, Camera*& firstUntagged) {
  if (!obj.activeInHierarchy()) return nullptr;
  if (auto* c = obj.getComponent<Camera>(); c && c->enabled()) {
    if (obj.compareTag("MainCamera")) return c;
    if (!firstUntagged) firstUntagged = c;
  }
  for (std::size_t i = 0; i < obj.childCount(); ++i)
    if (Camera* tagged = search(obj.child(i), firstUntagged)) return tagged;
  return nullptr;
}

}  // namespace

Camera* Camera::main(Engine& engine) {
  Camera* first = nullptr;
  const Scene& scene = engine.scene();
  for (std::size_t i = 0; i < scene.rootCount(); ++i)
    if (Camera* tagged = search(scene.root(i), first)) return tagged;
  return first;
}

void Camera::describe(ClassBuilder<Camera>& b) {
  b.field("orthographicSize", &Camera::orthographicSize).field("background", &Camera::background);
}

}  // namespace eng
