// Building a level from its level entry: the slingshot at its anchor, the birds
// queued behind it, the pigs at their spawn points and the buildings at theirs.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/setup_error.h"
#include "world/game_world.h"
#include "world/level_entry.h"
#include "world/world_assets.h"
#include "world/world_events.h"

namespace {

// The anchors a level entry holds: 1 the buildings, 2 the pig spawn points, 3 the slingshot.
eng::GameObject& anchor(const eng::GameObject& entry, std::size_t index) {
  if (entry.childCount() <= index)
    throw eng::SetupError("the level entry \"" + entry.name() + "\" has no child " + std::to_string(index) +
                          " (1 buildings, 2 pig spawn points, 3 slingshot)");
  return entry.child(index);
}

const eng::GameObject& templateRoot(const eng::TemplateRef& original, const char* what) {
  if (!original) throw eng::SetupError(std::string("the level lists an empty ") + what + " template");
  return original->root();
}

}  // namespace

void GameWorldVorrel::DecodeLevel() {
  // Emptying the world comes first because bird positions and names are derived from the size of
  // the queue; leftovers would push the first new bird away from the rest point.
  ClearWorld();
  LevelHeight = ConstantsVorrel::LEVEL_ORIGINAL_SIZE.y;
  LevelWidth = ConstantsVorrel::LEVEL_ORIGINAL_SIZE.x;
  // The object of GameplayCam: the level start found the camera there.
  eng::GameObject& camera = requireObject("Camera");
  camera.setPosition({0, -1, camera.position().z});

  eng::GameObject& entry = ChosenLevel::of(engine()).entry();
  const LevelTemplates* level = &ChosenLevel::of(engine()).templates();
  const eng::TemplateRef& slingshot = TivWorldAssets::SLINGSHOT(engine());
  if (!slingshot)
    throw eng::SetupError("no slingshot template \"Prefabs/GameWorld/Slingshot\" to build the level with");
  eng::GameObject* added = AddParent.get();
  if (!added) throw eng::SetupError("GameWorldVorrel has no AddParent to hold the slingshot");
  // The slingshot has to stand before the birds are added: queuePosition reads its position for
  // every bird behind the first.
  eng::GameObject& sling = engine().scene().instantiate(slingshot->root(), anchor(entry, 3).position(), 0, added);
  sling.setName("Slingshot");
  _slingshot = &sling;

  for (const eng::TemplateRef& bird : level->birdTemplates()) AddBird1(bird);
  const eng::Vec3 p = SelectPosition();
  const std::size_t birds = level->birdTemplates().size();
  // Up to three birds stand close behind the one on the slingshot.
  const float behind[] = {0, 1, 1.5f};
  // Short queues replace the spacing from queuePosition: with p.x = -4 the birds stand at -4, -5
  // and -5.5, all at the height of the rest point. Longer queues keep the spacing by bird width.
  if (birds >= 1 && birds <= 3)
    for (std::size_t k = 0; k < birds && k < _birdsTransform->childCount(); ++k)
      _birdsTransform->child(k).setPosition(p - eng::Vec3{behind[k], 0, 0});

  // The list index doubles as the spawn point index, so more pigs than spawn points make AddPig
  // throw, while spare spawn points stay empty.
  for (std::size_t i = 0; i < level->pigTemplates().size(); ++i)
    AddPig(level->pigTemplates()[i], static_cast<std::int32_t>(i), 1);
  for (const eng::TemplateRef& building : level->buildingTemplates()) AddBlock1(building, 1, 1);
  // What comes under the added objects once play begins: the particles' pools, a
  // hint's marks, an egg dropped in flight (one per bird at most).
  constexpr std::size_t kRoomForPlay = 8;
  added->reserveChildren(added->childCount() + kRoomForPlay + birds);
  StartWorld();
}

void GameWorldVorrel::ClearWorld() {
  for (std::size_t i = 0; i < _blocksTransform->childCount(); ++i) _blocksTransform->child(i).destroy();
  _pigs.clear();
  for (std::size_t i = 0; i < _birdsTransform->childCount(); ++i) _birdsTransform->child(i).destroy();
  _birds.clear();
}

// Walks back from the rest point, one step of 1.75 bird widths per bird already queued. With p.x =
// -4, w = 1 and two birds queued, x becomes -5.75 and then -7.5. The count is the size of _birds,
// so this must run before the new bird is registered.
eng::Vec3 GameWorldVorrel::queuePosition(const eng::TemplateRef& original) {
  const eng::Vec3 p = SelectPosition();
  const std::size_t n = _birds.size();
  if (n == 0) return p;
  const std::string& name = original->name();
  const auto known = TivWorldAssets::BIRDS(engine()).find(name);
  if (known == TivWorldAssets::BIRDS(engine()).end())
    throw eng::SetupError("the bird template \"" + name +
                          "\" is not among the birds of Prefabs/GameWorld/Characters/Birds");
  // Every step uses the width of the bird being added, not the widths of the birds ahead of it.
  const float w =
      eng::requireComponent<eng::SpriteRenderer>(known->second->root(), "the bird template").bounds().size().x;
  const eng::Vec3 sling = _slingshot->position();
  float x = p.x;
  eng::Random& random = engine().random();
  for (std::size_t i = 1; i <= n; ++i) {
    // A row of birds ends after _birdsAmounInARow; none at all never ends one.
    if (_birdsAmounInARow > 0 && i % static_cast<std::size_t>(_birdsAmounInARow) == 0) {
      // r1 picks the side and r2 the distance, up to half a unit from the slingshot. With rows of
      // 5, the bird with five ahead of it restarts here at i = 5 and still takes one step back.
      // Each call draws anew, so a row has no common offset.
      const float r1 = random.range(0.0f, 1.0f);
      const float r2 = random.range(0.0f, 1.0f);
      x = sling.x + (r1 < 0.5f ? 1.0f : -1.0f) * r2 * 0.5f;
    }
    x -= 1.75f * w;
  }
  return {x, sling.y, p.z};
}

eng::GameObject& GameWorldVorrel::clone(const eng::TemplateRef& original, eng::Vec3 position, float rotation,
                                        eng::GameObject& parent) {
  return engine().scene().instantiate(templateRoot(original, "object"), position, rotation, &parent);
}

eng::GameObject& GameWorldVorrel::AddBird1(const eng::TemplateRef& original) { return AddBird(original, 0); }

eng::GameObject& GameWorldVorrel::AddBird(const eng::TemplateRef& original, float rotation) {
  // An empty template has to be caught here, before queuePosition can read its name; the error
  // then also says bird, where clone would say object.
  const eng::GameObject& root = templateRoot(original, "bird");
  const std::size_t n = _birds.size();
  eng::GameObject& bird = clone(original, queuePosition(original), rotation, *_birdsTransform.get());
  bird.setLocalScale({root.localScale().x, root.localScale().y, bird.localScale().z});
  bird.setName("bird_" + std::to_string(n));
  QueuedBird& queued = eng::requireComponent<QueuedBird>(bird, "the bird template", "BirdVorrel");
  bird.SendMessage("InitSpecialPower");
  AddBird(&queued);
  return bird;
}

eng::GameObject& GameWorldVorrel::AddPig(const eng::TemplateRef& original, std::int32_t i, float scale) {
  eng::GameObject& entry = ChosenLevel::of(engine()).entry();
  eng::GameObject& spawns = anchor(entry, 2);
  if (i < 0 || static_cast<std::size_t>(i) >= spawns.childCount())
    throw eng::SetupError("the level entry \"" + entry.name() + "\" has no spawn point for pig " + std::to_string(i));
  // AddBlock puts the pig under the blocks container, so the move to the pigs container must
  // follow or it would stay among the blocks. The scale stretches the width only; the height scale
  // is fixed at 1.
  eng::GameObject& pig = AddBlock(original, spawns.child(static_cast<std::size_t>(i)).position(), 0, scale, 1);
  pig.setParent(_pigsTransform.get());
  // A pig without a CountedPig is still placed, but it is missing from _pigs and so from
  // GetPigsAvailableAmount.
  if (auto* registered = pig.getComponent<CountedPig>()) _pigs.emplace_back(registered);
  return pig;
}

eng::GameObject& GameWorldVorrel::AddBlock(const eng::TemplateRef& original, eng::Vec3 position, float rotation,
                                           float scaleX, float scaleY) {
  eng::GameObject& block = clone(original, position, rotation, *_blocksTransform.get());
  // The template's own x and y scale is replaced, not multiplied: one scaled 2 by 2 comes out 1 by
  // 1 when both arguments are 1. AddBird, in contrast, keeps the template's scale.
  block.setLocalScale({scaleX, scaleY, block.localScale().z});
  return block;
}

eng::GameObject& GameWorldVorrel::AddBlock1(const eng::TemplateRef& original, float scaleX, float scaleY) {
  return AddBlock(original, anchor(ChosenLevel::of(engine()).entry(), 1).position(), 0, scaleX, scaleY);
}

eng::GameObject& GameWorldVorrel::AddPlatform(const eng::TemplateRef& original, eng::Vec3 position, float rotation,
                                              float scaleX, float scaleY) {
  eng::GameObject& platform = AddBlock(original, position, rotation, scaleX, scaleY);
  platform.setParent(_plaftformsTransform.get());
  return platform;
}

void GameWorldVorrel::AdaptCameraWidthToLevel() {
  // The pigs too: a pig standing beyond the last block would start out of view.
  std::vector<eng::Collider2D*> colliders;
  for (const eng::Ref<eng::GameObject>& container : {_blocksTransform, _pigsTransform})
    if (container) container->getComponentsInChildren(colliders);
  std::erase_if(colliders, [](eng::Collider2D* c) { return !c->enabled(); });
  // With no enabled collider the infinities below would end up in the published width, so nothing
  // is published.
  if (colliders.empty()) return;
  float left = std::numeric_limits<float>::infinity();
  float right = -left, top = -left;
  for (eng::Collider2D* c : colliders) {
    const eng::Vec3 at = c->gameObject().position();
    const eng::Vec2 size = c->bounds().size();
    left = std::min(left, at.x - size.x / 2);
    right = std::max(right, at.x + size.x / 2);
    top = std::max(top, at.y + size.y / 2);
  }
  // Adds the distance from -LevelWidth / 2 to the leftmost edge, the larger of the pieces' span
  // and the gap between their top and LevelHeight / 2, and half a unit of margin. With a 20 by 10
  // level, left 2, right 8 and top 3 that is 12 + max(6, 2) + 0.5 = 18.5.
  const float width =
      std::fabs(LevelWidth / 2 + left) + std::max(std::fabs(right - left), std::fabs(top - LevelHeight / 2)) + 0.5f;
  WorldEvents::of(engine()).CameraWidthFitted.publish(width);
}
