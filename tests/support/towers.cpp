/*
 * Lays out box centres as plain numbers first, then creates a ground and a physics box at each
 * centre. With `pooled` it also adds hidden sprites that move by themselves once shown.
 */
#include "support/towers.h"

#include <cmath>
#include <string>

#include "platform/physics.h"
#include "platform/reflection.h"
#include "platform/rendering.h"

namespace towers {

namespace {

// What a pooled particle does while shown: drift and turn a little every frame.
class Drifter : public eng::Component {
  ENG_COMPONENT(Drifter, eng::Component)
  void update() override {
    auto& o = gameObject();
    // A fixed step each frame, whatever the frame's length: 60 frames lift it by 0.6.
    o.setLocalPosition(o.localPosition() + eng::Vec3{0, 0.01f, 0});
    o.setLocalRotation(o.localRotation() + 1);
  }
};

}  // namespace

std::vector<eng::Vec2> boxPositions(int boxes) {
  // Rounded up, so the grid is about as wide as it is high: 10 boxes give 4 columns and rows of 4,
  // 4 and 2.
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(boxes))));
  std::vector<eng::Vec2> out;
  for (int i = 0; i < boxes; ++i) {
    int column = i % columns, row = i / columns;
    // With 10 boxes, box 5 is column 1 of row 1, at (-1.3, 1.55). Rows 1.05 apart leave unit boxes
    // a gap of 0.05.
    out.push_back({(column - columns / 2) * 1.5f + row * 0.2f, 0.5f + row * 1.05f});
  }
  return out;
}

Scene build(eng::Scene& scene, int boxes, bool pooled) {
  auto& ground = scene.createObject("Ground");
  ground.setLocalPosition({kGroundAt.x, kGroundAt.y, 0});
  ground.addComponent<eng::BoxCollider2D>().setSize(kGroundSize);

  Scene out;
  auto& blocks = scene.createObject("Blocks");
  for (eng::Vec2 p : boxPositions(boxes)) {
    auto& box = scene.createObject("Box", &blocks);
    box.setLocalPosition({p.x, p.y, 0});
    box.addComponent<eng::Rigidbody2D>();
    box.addComponent<eng::BoxCollider2D>();
    box.addComponent<eng::SpriteRenderer>();
    out.boxes.push_back(&box);
  }
  if (!pooled) return out;

  out.pools = &scene.createObject("Pools");
  // 1300 / 25 makes 52 pools.
  for (int p = 0; p < kPooledObjects / kPoolSize; ++p) {
    auto& pool = scene.createObject("Pool" + std::to_string(p), out.pools);
    for (int i = 0; i < kPoolSize; ++i) {
      auto& slot = scene.createObject("Slot" + std::to_string(i), &pool);
      // Made inactive before its components are added.
      slot.setActive(false);
      slot.addComponent<eng::SpriteRenderer>();
      slot.addComponent<Drifter>();
    }
  }
  return out;
}

}  // namespace towers
