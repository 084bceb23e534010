#pragma once
// The scene the physics benchmark and the physics tests share: leaning towers of
// unit boxes under one parent on a wide ground, and optionally the inactive pools a
// level keeps (sprites with a per-frame behaviour, hidden until used).
#include <vector>

#include "platform/engine.h"

namespace towers {

inline constexpr eng::Vec2 kGroundAt{0, -0.5f};
inline constexpr eng::Vec2 kGroundSize{400, 1};
// As many inactive objects as a level's particle and score pools hold.
inline constexpr int kPooledObjects = 1300;
inline constexpr int kPoolSize = 25;

// Box centres, tower by tower; each row 0.2 further right, so the towers topple into each other.
std::vector<eng::Vec2> boxPositions(int boxes);

struct Scene {
  std::vector<eng::GameObject*> boxes;  // in creation order
  eng::GameObject* pools = nullptr;     // null without pools
};

// Needs the physics module installed. Ground first, then the boxes, then the pools.
Scene build(eng::Scene& scene, int boxes, bool pooled);

}  // namespace towers
