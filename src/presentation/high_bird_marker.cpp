/*
 * Points out a bird that has flown above the view. Each lateUpdate takes the camera's current
 * view, has highestBirdAbove try placeMarker on each followed bird, and then shows, moves and
 * labels the marker, or hides it. start must have found the canvas, whose scale turns screen
 * pixels into reference pixels.
 */
#include "presentation/high_bird_marker.h"

#include <cmath>
#include <cstdio>

#include "pieces/bird.h"
#include "platform/class_builder.h"
#include "presentation/label.h"
#include "world/game_world.h"

void HighBirdMarker::describe(eng::ClassBuilder<HighBirdMarker>& b) { b.field("_marker", &HighBirdMarker::_marker); }

std::optional<MarkerPlacement> placeMarker(eng::Rect bird, const eng::CameraView& view) {
  const float top = view.visible().max.y;
  // A bird just touching the top edge still gets no marker. With the edge at 5 and the bird's
  // lowest point at 8.4, the height is 3.4.
  if (bird.min.y <= top) return std::nullopt;
  return MarkerPlacement{view.toScreen(bird.center()).x, bird.min.y - top};
}

std::string heightText(float height) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f m", static_cast<double>(height));
  return text;
}

void HighBirdMarker::start() {
  // The search begins at this object itself and stops at the nearest canvas.
  for (eng::GameObject* o = &gameObject(); o && !_canvas; o = o->parent()) _canvas = o->getComponent<eng::Canvas>();
  if (eng::GameObject* marker = _marker.get()) marker->setActive(false);
}

std::optional<MarkerPlacement> HighBirdMarker::highestBirdAbove(const eng::CameraView& view) {
  eng::GameObject* birds = _world.of(*this)._birdsTransform.get();
  if (!birds) return std::nullopt;
  std::optional<MarkerPlacement> best;
  for (BirdVorrel* bird : BirdsInPlay::of(engine()).birds) {
    // A bird still on the slingshot, or one hidden (a split blue bird), is not followed.
    if (!bird->OutOfSlingShot || !bird->gameObject().isDescendantOf(*birds)) continue;
    const eng::SpriteRenderer* drawn = bird->_spriteRenderer.get();
    if (!drawn || drawn->color.a <= 0) continue;
    const auto placed = placeMarker(drawn->bounds(), view);
    // On equal heights the bird met first keeps the marker.
    if (placed && (!best || placed->height > best->height)) best = placed;
  }
  return best;
}

void HighBirdMarker::lateUpdate() {
  eng::GameObject* marker = _marker.get();
  eng::Camera* cam = eng::Camera::main(engine());
  eng::Canvas* canvas = _canvas.get();
  if (!marker || !cam || !canvas) return;
  const eng::CameraView view = cam->view();
  auto* rect = marker->getComponent<eng::UiRect>();
  std::optional<MarkerPlacement> placed = highestBirdAbove(view);
  // Set before the return below, so a marker shown last frame goes away once no bird is above the
  // view.
  marker->setActive(placed.has_value() && rect);
  if (!placed || !rect) return;
  // The marker's rectangle hangs from the canvas's top-left corner by its top
  // centre, kept whole on the screen when the bird is off to one side too.
  const float scale = canvas->scaleFactor(view.screen);
  // A marker 120 wide at scale 1.5 has a half width of 90 pixels, so on a 1920 screen x stays from
  // 90 to 1830. The std::max keeps the limits in order on a screen narrower than the marker.
  const float half = rect->sizeDelta.x * scale / 2;
  const float x = eng::clamp(placed->screenX, half, std::max(half, view.screen.x - half));
  rect->anchorMin = rect->anchorMax = {0, 1};
  rect->pivot = {0.5f, 1};
  // Only x is written; the distance from the top edge stays as the scene set it.
  rect->anchoredPosition.x = x / scale;
  if (eng::Text* label = labelOf(*marker)) label->text = heightText(placed->height);
}
