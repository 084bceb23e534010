/*
 * Dresses a block for its material and works out what a bird's hit does to it. MethodStart looks
 * up the row for its kind in a fixed table, then overwrites the block's physics material,
 * particle, life, points, sprites and sounds from that row and the world's lists. The slot helper
 * guards the list lookups: a list that is too short throws an error naming the block and the list
 * instead of being read past its end. Later contacts reach onCollisionEnter, which handles birds
 * itself and leaves the rest to the base class.
 */
#include "pieces/block.h"

#include <stdexcept>
#include <string>

#include "particles/particle_system.h"
#include "pieces/bird.h"
#include "platform/class_builder.h"
#include "world/game_world.h"

void BlockMaterial::describe(eng::ClassBuilder<BlockMaterial>& b) {
  b.field("_material", &BlockMaterial::_material).field("_materials", &BlockMaterial::_materials);
}

namespace {

using C = MaterialRow::Collider;
// The row number is the numeric value of CHILD_MATERIALS, so the rows have to stay in the enum's
// order.
constexpr std::array<MaterialRow, 23> kMaterialTable = {{
    {C::box, 0, 15, 25},       // wood
    {C::box, 1, 15, 30},       // stone
    {C::box, 1, 20, 25},       // sstone
    {C::box, 2, 20, 25},       // ice
    {C::box, 3, 20, 30},       // block
    {C::box, 3, 20, 25},       // sblock
    {C::box, 2, 20, 25},       // icewood
    {C::polygon, 3, 20, 30},   // btriangle
    {C::box, 2, 20, 30},       // squre
    {C::box, 2, 15, 25},       // kice
    {C::polygon, 0, 25, 35},   // ktriangl
    {C::box, 2, 30, 30},       // bice
    {C::box, 2, 20, 25},       // sice
    {C::box, 0, 25, 30},       // coco
    {C::polygon, 1, 30, 35},   // piller
    {C::box, 3, 35, 50},       // blockline
    {C::box, 0, 20, 30},       // box
    {C::polygon, 0, 100, 25},  // tipanu
    {C::polygon, 0, 15, 25},   // cross
    {C::polygon, 1, 100, 25},  // troly
    {C::polygon, 1, 35, 40},   // wheels
    {C::box, 3, 25, 35},       // trianglebox
    {C::polygon, 1, 30, 35},   // spiller
}};

[[noreturn]] void assetError(const eng::GameObject& block, const std::string& what) {
  throw std::runtime_error("block \"" + block.name() + "\": " + what);
}

template <class T>
const T& slot(const std::vector<T>& v, std::size_t i, const eng::GameObject& block, const char* name) {
  if (i >= v.size()) assetError(block, std::string(name) + " has no entry " + std::to_string(i));
  return v[i];
}

}  // namespace

std::optional<MaterialRow> materialRow(CHILD_MATERIALS kind) {
  const auto i = static_cast<std::size_t>(kind);
  // A negative value turns into a huge index in the cast, so this one test rejects both ends.
  if (i >= kMaterialTable.size()) return std::nullopt;
  return kMaterialTable[i];
}

void BlockVorrel::describe(eng::ClassBuilder<BlockVorrel>& b) {
  using B = BlockVorrel;
  b.field("_material", &B::_material)
      .field("_points", &B::_points)
      .field("_woodSprites", &B::_woodSprites)
      .field("_stoneSprites", &B::_stoneSprites)
      .field("_iceSprites", &B::_iceSprites)
      .field("_blockSprites", &B::_blockSprites);
}

void BlockVorrel::SetMaterial(MATERIALS material) {
  _material = material;
  if (auto* r = _spriteRenderer.get()) r->sprite = slot(_sprites, 0, gameObject(), "_sprites");
}

void BlockVorrel::takeLife(float life) {
  _life = life;
  setCurrentLife(life);
}

void BlockVorrel::onCollisionEnter(const eng::Collision& contact) {
  if (contact.gameObject && contact.gameObject->compareTag("Bird")) {
    auto* bird = contact.gameObject->getComponent<BirdVorrel>();
    // Only wood takes a factor from the bird: at relative speed 6 and _woodDamage 1.5 the hit
    // deals 9, on other materials 6.
    const float f = _material != MATERIALS::wood || !bird ? 1.0f : bird->_woodDamage;
    DealDamage(contact.relativeVelocity.length() * f);
    return;
  }
  GameObjectVorrel::onCollisionEnter(contact);
}

void BlockMaterial::MethodStart() {
  const std::optional<MaterialRow> row = materialRow(_material);
  // A kind outside the table leaves the block as it was.
  if (!row) return;
  eng::GameObject& obj = gameObject();
  // kind picks the images and sounds, cls the physics material and the particle, which kinds of
  // the same class share.
  const auto kind = static_cast<std::size_t>(_material);
  const auto cls = static_cast<std::size_t>(row->physicsClass);
  GameWorldVorrel& world = GameWorldVorrel::Instance(engine());

  auto* block = obj.getComponent<BlockVorrel>();
  if (!block) assetError(obj, "has no BlockVorrel");
  // Set for every kind in the table, so a bird's _woodDamage also applies to the stone and ice
  // blocks set up here.
  block->_material = MATERIALS::wood;

  eng::Collider2D* collider = row->collider == C::box
                                  ? static_cast<eng::Collider2D*>(obj.getComponent<eng::BoxCollider2D>())
                                  : obj.getComponent<eng::PolygonCollider2D>();
  if (!collider) assetError(obj, row->collider == C::box ? "needs a BoxCollider2D" : "needs a PolygonCollider2D");
  collider->setSharedMaterial(slot(world.materialss, cls, obj, "materialss"));

  auto* emitter = obj.getComponent<ParticleSystemVorrel>();
  if (!emitter || emitter->_particleSprites.empty())
    assetError(obj, "needs a ParticleSystemVorrel with a particle slot");
  // The particle pool is looked up by this list, so a change after the emitter's start would send
  // its shots to a different pool from the one prepared there.
  emitter->_particleSprites[0] = slot(world.partical, cls, obj, "partical");

  // The table's life is the block's starting life too, not only its stage scale.
  block->takeLife(row->life);
  block->_points = row->points;

  const SubClass& images = slot(world.EnemyParent, kind, obj, "EnemyParent");
  if (block->_sprites.size() < 4) assetError(obj, "_sprites needs four slots");
  for (std::size_t i = 0; i < 4; ++i) block->_sprites[i] = slot(images.EnemyImage, i, obj, "EnemyImage");
  auto* renderer = obj.getComponent<eng::SpriteRenderer>();
  if (!renderer) assetError(obj, "needs a SpriteRenderer");
  // Needs no check of its own, because the loop above has already thrown if entry 0 is missing.
  renderer->sprite = images.EnemyImage[0];

  const SubClip& sounds = slot(world.SoundclipParent, kind, obj, "SoundclipParent");
  // Two slots are enough only while DAMAGE and DIE are both below 2.
  if (block->_clips.size() < 2) assetError(obj, "_clips needs two slots");
  block->_clips[static_cast<std::size_t>(OBJECTS_SFX::DAMAGE)] = slot(sounds.Soundclip, 0, obj, "Soundclip");
  block->_clips[static_cast<std::size_t>(OBJECTS_SFX::DIE)] = slot(sounds.Soundclip, 1, obj, "Soundclip");
}
