// The questions the rest of the game asks about the level, and the slingshot base.
#include <algorithm>
#include <cmath>
#include <limits>

#include "world/game_world.h"

namespace {

// The active bodies of a subtree, the object itself included, into `bodies`.
std::vector<eng::Rigidbody2D*>& bodiesUnder(eng::GameObject& obj, std::vector<eng::Rigidbody2D*>& bodies) {
  bodies.clear();
  obj.getComponentsInChildren(bodies);
  std::erase_if(bodies, [](eng::Rigidbody2D* b) { return !b->enabled(); });
  return bodies;
}

}  // namespace

bool GameWorldVorrel::IsObjectOutOfWorld(const eng::GameObject& t, const eng::Collider2D& c) const {
  const float x = t.position().x;
  // Asked of every piece every frame: within the world's width, no extent can put it out.
  if (std::abs(x) <= LevelWidth * 0.5f) return false;
  const float h = c.bounds().size().x / 2;
  if (x - h > LevelWidth * 0.5f) return true;
  return x + h < -LevelWidth * 0.5f;
}

// Calls `visit` with the speed of the fastest point of every in-world body under
// the Blocks and Pigs containers that can still touch anything: a plank rocking
// on its middle is moving though its centre is still.
template <class Visit>
void GameWorldVorrel::forEachPieceSpeed(Visit visit) const {
  for (const eng::Ref<eng::GameObject>& container : {_blocksTransform, _pigsTransform}) {
    eng::GameObject* pieces = container.get();
    if (!pieces) continue;
    for (std::size_t i = 0; i < pieces->childCount(); ++i)
      for (eng::Rigidbody2D* body : bodiesUnder(pieces->child(i), _scratchBodies)) {
        auto* collider = body->gameObject().getComponent<eng::Collider2D>();
        if (!collider)
          throw std::runtime_error("a body under \"" + pieces->name() +
                                   "\" has no collider: " + body->gameObject().name());
        // A piece that has died falls unseen, touching nothing, until it is gone.
        if (!collider->enabled() || IsObjectOutOfWorld(body->gameObject(), *collider)) continue;
        const float reach = collider->bounds().size().length() / 2;
        visit(body->velocity().length() + std::abs(body->angularVelocity()) * eng::kDegToRad * reach);
      }
  }
}

float GameWorldVorrel::GetLevelStability() const {
  float sum = 0;
  forEachPieceSpeed([&](float speed) { sum += speed; });
  return sum;
}

float GameWorldVorrel::FastestPieceSpeed() const {
  float fastest = 0;
  forEachPieceSpeed([&](float speed) { fastest = std::max(fastest, speed); });
  return fastest;
}

std::int32_t GameWorldVorrel::GetBlocksAvailableAmount() const {
  std::int32_t total = 0;
  eng::GameObject* blocks = _blocksTransform.get();
  if (!blocks) return 0;
  for (std::size_t i = 0; i < blocks->childCount(); ++i) {
    eng::GameObject& child = blocks->child(i);
    if (!child.getComponent<CountedPig>())
      total += static_cast<std::int32_t>(bodiesUnder(child, _scratchBodies).size());
  }
  return total;
}

std::vector<eng::GameObject*> GameWorldVorrel::BlocksInScene() const {
  std::vector<eng::GameObject*> out;
  if (eng::GameObject* blocks = _blocksTransform.get())
    for (std::size_t i = 0; i < blocks->childCount(); ++i) out.push_back(&blocks->child(i));
  return out;
}

void GameWorldVorrel::AddTrajectoryParticle(eng::Component* trajectoryParticle) {
  _birdTrajectory.emplace_back(trajectoryParticle);
}

void GameWorldVorrel::RemoveLastTrajectoryParticle() {
  for (auto& p : _birdTrajectory)
    if (eng::Component* particle = p.get()) particle->call("Kill");
}

// The base is shown whatever the flag says: the band draws only while it is shown.
void GameWorldVorrel::SetSlingshotBaseActive(bool) { _slingshotBaseTransform->setActive(true); }

void GameWorldVorrel::ChangeSlingshotBasePosition(eng::Vec3 position) {
  _slingshotBaseTransform->setPosition(position);
}

void GameWorldVorrel::ChangeSlingshotBaseRotation(float degrees) { _slingshotBaseTransform->setRotation(degrees); }

bool GameWorldVorrel::IsSlingshotBaseActive() const { return _slingshotBaseTransform->activeSelf(); }

eng::Vec3 GameWorldVorrel::GetSlingshotBasePosition() const { return _slingshotBaseTransform->position(); }

eng::Vec3 GameWorldVorrel::SelectPosition() const { return _slingshot->position() - ConstantsVorrel::SLING_SELECT_POS; }

float GameWorldVorrel::GroundLine(const eng::Scene& scene) {
  const eng::GameObject* ground = scene.find("Ground");
  const auto* collider = ground ? ground->getComponent<eng::Collider2D>() : nullptr;
  return collider ? collider->bounds().max.y : std::numeric_limits<float>::lowest();
}

eng::Vec3 GameWorldVorrel::DragDistance() const { return _slingshotBaseTransform->position() - SelectPosition(); }
