#pragma once
// The slingshot's leather pouch: a short cupped strip that sits under the bird
// at rest and behind it while it is pulled. The two bands end at its two ends.
#include <array>
#include <optional>

#include "platform/math.h"
#include "platform/reflection.h"
#include "platform/rendering.h"
#include "world/foundation.h"

class GameWorldVorrel;

struct PouchSize {
  float drop = 0.22f;      // how far under the rest point the pouch hangs when nothing pulls it
  float halfWidth = 0.2f;  // from the pouch's middle to either end
  float cup = 0.08f;       // how far its ends curl forward, around the bird
  constexpr bool operator==(const PouchSize&) const = default;
};

struct PouchShape {
  static constexpr int kPoints = 7;
  std::array<eng::Vec3, kPoints> arc;  // from the back band's end to the front band's
  eng::Vec3 backEnd() const { return arc.front(); }
  eng::Vec3 frontEnd() const { return arc.back(); }
  eng::Vec3 middle() const { return arc[kPoints / 2]; }
};

// The pouch for the slingshot base at `base` whose rest point is `rest`. The
// forks stand right above the rest point, so a base pulled forward past them is
// held at their line: the bands never pass through the fork.
PouchShape shapePouch(eng::Vec3 base, eng::Vec3 rest, const PouchSize& size);

// Draws the pouch with the line renderer on its object, while the slingshot base is shown.
class SlingshotPouch : public eng::Component {
  ENG_COMPONENT(SlingshotPouch, eng::Component)
  float _drop = PouchSize{}.drop;
  float _halfWidth = PouchSize{}.halfWidth;
  float _cup = PouchSize{}.cup;
  float _width = 0.12f;

  void start() override;
  void update() override;
  // The pouch where the world's slingshot base is now; none before the level has one.
  const PouchShape* currentShape() const;

  static void describe(eng::ClassBuilder<SlingshotPouch>& b);

 private:
  eng::Ref<eng::LineRenderer> _lineRenderer;
  mutable InstanceHandle<GameWorldVorrel> _world;
  // The pouch and both bands ask for the shape every frame, and the base mostly stands still.
  struct Shaped {
    eng::Vec3 base, rest;
    PouchSize size;
    PouchShape shape;
    bool drawn;  // on the line renderer
  };
  mutable std::optional<Shaped> _shaped;
};
