#pragma once
// The camera follows x only, so a high shot leaves the screen: a small marker
// at the top edge stands under the highest bird above the view, with how far
// above the view it is.
#include <optional>
#include <string>

#include "platform/camera.h"
#include "platform/reflection.h"
#include "platform/widgets.h"
#include "world/foundation.h"

class GameWorldVorrel;

struct MarkerPlacement {
  float screenX = 0;  // the bird's centre, in pixels from the screen's left edge
  float height = 0;   // world units from the view's top edge to the bird's lowest point
};

// Where the marker for a bird drawn over `bird` goes, or none while any of it is in sight.
std::optional<MarkerPlacement> placeMarker(eng::Rect bird, const eng::CameraView& view);

// "3.4 m" and the like.
std::string heightText(float height);

// Sits on an interface object beneath a canvas; shows and hides its child
// `_marker` (an image with a text label) and moves it along the top edge.
class HighBirdMarker : public eng::Component {
  ENG_COMPONENT(HighBirdMarker, eng::Component)
  eng::Ref<eng::GameObject> _marker;

  void start() override;
  void lateUpdate() override;

  static void describe(eng::ClassBuilder<HighBirdMarker>& b);

 private:
  std::optional<MarkerPlacement> highestBirdAbove(const eng::CameraView& view);

  eng::Ref<eng::Canvas> _canvas;
  InstanceHandle<GameWorldVorrel> _world;
};
