#pragma once
#include "platform/reflection.h"

// Chooses once how the interface scales to the screen: between the width and
// the height near 16:9, by one of them on screens much squarer or much wider.
class CanvasScalerScript : public eng::Component {
  ENG_COMPONENT(CanvasScalerScript, eng::Component)
  bool is1125_0_ScaleChange = false;
  bool is1536_1_ScaleChange = false;
  bool IsPortrait = false;
  float NormalScal = 0.5f;

  void start() override;
  // The match value for a screen of this width over height.
  float matchFor(float ratio) const;

  static void describe(eng::ClassBuilder<CanvasScalerScript>& b);
};
