#pragma once
// The flight a pull gives the bird on the slingshot, drawn as dots from the rest
// point, with a larger dot where the bird's power is tapped. It goes once the
// bird is launched, or when the level is left.
#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/reflection.h"
#include "world/shot.h"

class BirdVorrel;

class HintPath : public eng::Component {
  ENG_COMPONENT(HintPath, eng::Component)

  // The path's object, which replaces the one shown before, if any.
  static eng::GameObject& Show(BirdVorrel& bird, const Shot& shot);
  // Where the bird passes, every `every` seconds of its flight, until it leaves
  // `bounds` or after `longest` seconds; Box2D's own integration of a free body.
  static std::vector<eng::Vec2> Flight(eng::Vec2 from, eng::Vec2 velocity, eng::Vec2 gravity, float drag, float step,
                                       float every, float longest, eng::Rect bounds);

  void update() override;

 private:
  eng::Ref<BirdVorrel> _bird;
};
