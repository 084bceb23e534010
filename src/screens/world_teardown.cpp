/*
 * Ends the attempt, then empties the world's containers and lists; the lists are cleared at once,
 * so the rest of the frame does not find in them objects that are only waiting to be removed.
 */
#include "screens/world_teardown.h"

#include <vector>

#include "world/game_world.h"

namespace {

// Every child present now; removal takes effect at the end of the frame.
void destroyChildren(eng::GameObject* container) {
  if (!container) return;
  // Gathered first, so that the walk by index is over before any `destroy` touches a child.
  std::vector<eng::GameObject*> children;
  for (std::size_t i = 0; i < container->childCount(); ++i) children.push_back(&container->child(i));
  for (eng::GameObject* child : children) child->destroy();
}

}  // namespace

void WorldTeardown(eng::Engine& engine) {
  GameWorldVorrel& world = GameWorldVorrel::Instance(engine);
  world.EndAttempt();
  destroyChildren(world._blocksTransform.get());
  destroyChildren(world._birdsTransform.get());
  destroyChildren(world._pigsTransform.get());
  destroyChildren(world.AddParent.get());
  world._pigs.clear();
  world._birds.clear();
}
