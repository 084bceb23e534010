#pragma once
// The blocks that shelter the pigs, and the material set-up that gives each one
// its kind's physics material, break particles, life, points, stage sprites and
// sounds from the world's asset tables.
#include <array>
#include <cstdint>
#include <optional>

#include "pieces/piece.h"

enum class MATERIALS : std::int32_t { wood = 0 };

enum class CHILD_MATERIALS : std::int32_t {
  wood = 0,
  stone = 1,
  sstone = 2,
  ice = 3,
  block = 4,
  sblock = 5,
  icewood = 6,
  btriangle = 7,
  squre = 8,
  kice = 9,
  ktriangl = 10,
  bice = 11,
  sice = 12,
  coco = 13,
  piller = 14,
  blockline = 15,
  box = 16,
  tipanu = 17,
  cross = 18,
  troly = 19,
  wheels = 20,
  trianglebox = 21,
  spiller = 22
};

template <>
struct eng::EnumNames<MATERIALS> {
  static constexpr const char* names[] = {"wood"};
};
template <>
struct eng::EnumNames<CHILD_MATERIALS> {
  static constexpr const char* names[] = {"wood",    "stone",     "sstone", "ice",         "block",    "sblock",
                                          "icewood", "btriangle", "squre",  "kice",        "ktriangl", "bice",
                                          "sice",    "coco",      "piller", "blockline",   "box",      "tipanu",
                                          "cross",   "troly",     "wheels", "trianglebox", "spiller"};
};

// One row of the material table.
struct MaterialRow {
  enum class Collider { box, polygon } collider;
  int physicsClass;  // index into the world's physics materials and break particles
  float life;
  std::uint32_t points;
};

// The row of a kind; none outside the 23 kinds.
std::optional<MaterialRow> materialRow(CHILD_MATERIALS kind);

class BlockVorrel : public GameObjectVorrel {
  ENG_COMPONENT(BlockVorrel, GameObjectVorrel)
  MATERIALS _material = MATERIALS::wood;
  std::uint32_t _points = 0;
  std::vector<eng::SpriteRef> _woodSprites, _stoneSprites, _iceSprites, _blockSprites;

  void SetMaterial(MATERIALS material);
  void onCollisionEnter(const eng::Collision& contact) override;
  // The material's life is the block's whole life: its stages and its start.
  void takeLife(float life);

  static void describe(eng::ClassBuilder<BlockVorrel>& b);

 protected:
  std::uint32_t pointsOnDeath() const override { return _points; }
};

// A block's material set-up: its kind, and what that kind fills in before the first frame.
class BlockMaterial : public eng::Component {
  ENG_COMPONENT(BlockMaterial, eng::Component)
  CHILD_MATERIALS _material = CHILD_MATERIALS::wood;
  MATERIALS _materials = MATERIALS::wood;

  // Runs before the break emitter's own first-frame step, which builds its pool
  // from the particle templates set here; a block lists this component first.
  void start() override { MethodStart(); }
  void MethodStart();

  static void describe(eng::ClassBuilder<BlockMaterial>& b);
};
