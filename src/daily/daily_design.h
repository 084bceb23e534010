#pragma once
// The daily level's layout, drawn from its date: towers of the block kinds the
// hand-made levels use, every pig under a beam, one to four birds. Every decision
// is an integer (millimetres, the date's own random source), so a date lays out
// the same level on every machine; the numbers are made floats only when written.
#include <cstdint>
#include <string>
#include <vector>

#include "daily/civil_date.h"
#include "platform/codec_fwd.h"

struct DesignBlock {
  std::string kind;      // a block template's name ("wood")
  std::string shape;     // its folder under Prefabs/GameWorld/Blocks ("RectBig")
  std::int32_t x, y;     // centre, in mm from the building anchor
  bool upright = false;  // turned 90 degrees
  std::uint32_t points;
};

struct DesignPig {
  std::string kind;   // a pig template's name
  std::int32_t x, y;  // centre, in mm, in the world
};

struct LevelDesign {
  std::vector<std::string> birds;
  std::int32_t slingshotX = 0, slingshotY = 0;  // mm, in the world
  std::int32_t buildingX = 0, buildingY = 0;
  std::vector<DesignBlock> blocks;
  std::vector<DesignPig> pigs;
  std::uint32_t score = 0;  // what the blocks and pigs are worth
};

// The candidate'th layout of the date; the next candidate is tried when one has no sturdy proof.
LevelDesign designFor(const CivilDate& date, int candidate);

// The map whose scenery stands behind the date's level.
int dailyLook(const CivilDate& date);

// As a level file of assets/levels/ holds it.
eng::Json levelFile(const LevelDesign& design);
std::string levelFileText(const LevelDesign& design);
