#include "daily/daily_design.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "daily/split_random.h"
#include "pieces/block.h"
#include "platform/codec.h"
#include "world/game_world.h"

namespace {

// As the hand-made levels stand: the slingshot, the ground's top where the buildings stand,
// a hair between pieces resting on each other, and the towers drawn from x = 3 shifted left.
constexpr std::int32_t kSlingshotX = -9000, kSlingshotY = -2830;
constexpr std::int32_t kGround = -3300;
constexpr std::int32_t kGap = 4;
constexpr std::int32_t kShift = -800;
constexpr std::int32_t kPostOffset = 850;  // a frame's posts either side of its centre
// The towers' centres, before the shift: clear of the crates, and the last pig in view at the start.
constexpr std::int32_t kFirstTowerLo = 3500, kFirstTowerHi = 4800, kLastTower = 9400;
constexpr std::int32_t kTowerStepLo = 2300, kTowerStepHi = 2900;

struct Kind {
  const char* name;
  const char* shape;
  std::int32_t w, h;  // unrotated, as the template's collider
};

// The kinds a daily level is built of, by the part they play.
constexpr Kind kWood{"wood", "RectBig", 2000, 250}, kStone{"stone", "RectBig", 2000, 250},
    kIce{"ice", "RectBig", 2000, 250}, kMetal{"block", "RectBig", 2000, 250}, kIceFat{"bice", "RectFat", 2000, 500},
    kMetalFat{"blockline", "RectFat", 2000, 500}, kIceWood{"icewood", "RectMedium", 1000, 250},
    kIcePlank{"sice", "RectMedium", 1000, 250}, kWoodPlank{"coco", "RectMedium", 1000, 250},
    kStonePillar{"spiller", "RectSmall", 400, 1000}, kBox{"box", "SquareSmall", 1000, 1000},
    kIceBox{"squre", "SquareSmall", 1000, 1000}, kStoneCube{"sstone", "SquareTiny", 500, 500},
    kMetalCube{"sblock", "SquareTiny", 500, 500}, kIceCube{"kice", "SquareTiny", 500, 500},
    kWoodRoof{"ktriangl", "Triangle", 1000, 1000}, kMetalRoof{"btriangle", "Triangle", 1000, 1000},
    kCross{"cross", "SquareHole", 1000, 1000}, kMetalCross{"trianglebox", "SquareHole", 1000, 1000};

// A look of its own for each theme: what stands, what lies across, what sits on top, who throws.
struct Theme {
  std::array<const Kind*, 2> posts;       // two units tall when stood up
  std::array<const Kind*, 2> shortPosts;  // one unit tall as placed
  std::array<const Kind*, 3> beams;
  std::array<const Kind*, 3> toppers;
  const Kind* crate;
  std::array<const char*, 3> birds;  // the first is the special bird the theme asks for
};

const Theme kThemes[] = {
    {{&kWood, &kWood},
     {&kWoodPlank, &kIceWood},
     {&kWood, &kWood, &kIce},
     {&kBox, &kWoodRoof, &kCross},
     &kBox,
     {"BirdYellow", "BirdRed", "BirdBlue"}},
    {{&kIce, &kWood},
     {&kIcePlank, &kIceWood},
     {&kIce, &kIceFat, &kWood},
     {&kIceCube, &kIceBox, &kCross},
     &kIceBox,
     {"BirdBlue", "BirdRed", "BirdYellow"}},
    {{&kStone, &kWood},
     {&kStonePillar, &kWoodPlank},
     {&kStone, &kMetal, &kWood},
     {&kStoneCube, &kMetalRoof, &kMetalCube},
     &kMetalCross,
     {"BirdBlack", "BirdWhite", "BirdRed"}},
    {{&kStone, &kIce},
     {&kStonePillar, &kIcePlank},
     {&kIceFat, &kMetalFat, &kStone},
     {&kMetalCube, &kIceCube, &kStoneCube},
     &kMetalCross,
     {"BirdBlack", "BirdBlue", "BirdWhite"}},
};

struct PigKind {
  const char* name;
  std::int32_t radius;  // mm, as the template's collider
};
constexpr PigKind kPigs[] = {{"BasicSmall", 190}, {"BasicMedium", 250}, {"BasicBig", 330}};

std::uint32_t pointsOf(const Kind& kind) {
  const auto& names = eng::EnumNames<CHILD_MATERIALS>::names;
  const auto* found =
      std::find_if(std::begin(names), std::end(names), [&](const char* n) { return std::string_view(n) == kind.name; });
  const auto row =
      found == std::end(names) ? std::nullopt : materialRow(static_cast<CHILD_MATERIALS>(found - std::begin(names)));
  if (!row) throw eng::LoadError(std::string("the material table has no row for the block kind ") + kind.name);
  return row->points;
}

class Builder {
 public:
  explicit Builder(LevelDesign& design) : design_(design) {}

  // A block standing on `bottom` (mm above the ground), centred on x; returns its top.
  std::int32_t put(const Kind& kind, std::int32_t x, std::int32_t bottom, bool upright = false) {
    const std::int32_t h = upright ? kind.w : kind.h;
    design_.blocks.push_back({kind.name, kind.shape, x + kShift, bottom + kGap + h / 2, upright, pointsOf(kind)});
    return bottom + kGap + h;
  }

  void pig(const PigKind& kind, std::int32_t x, std::int32_t bottom) {
    design_.pigs.push_back({kind.name, x + kShift, kGround + bottom + kGap + kind.radius});
  }

  // Two posts under a beam; a pig may stand between them.
  std::int32_t frame(const Kind& post, const Kind& beam, std::int32_t x, std::int32_t bottom, const PigKind* pig) {
    // A post lies as long as it is wide; stood up, its length is its height.
    const bool turn = post.w > post.h;
    const std::int32_t height = turn ? post.w : post.h;
    put(post, x - kPostOffset, bottom, turn);
    put(post, x + kPostOffset, bottom, turn);
    if (pig) this->pig(*pig, x, bottom);
    return put(beam, x, bottom + height + kGap);
  }

 private:
  LevelDesign& design_;
};

// Each tower has a pig in its lowest storey, so every tower is worth a shot.
void tower(SplitRandom& r, Builder& b, const Theme& theme, std::int32_t x, int storeys) {
  std::int32_t bottom = 0;
  for (int s = 0; s < storeys; ++s) {
    const bool tall = r.percent(65);
    const Kind& post = tall ? *theme.posts[r.below(2)] : *theme.shortPosts[r.below(2)];
    const Kind& beam = *theme.beams[r.below(3)];
    const bool withPig = s == 0 || r.percent(50);
    const PigKind* pig = withPig ? &kPigs[r.below(tall ? 3 : 2)] : nullptr;
    bottom = b.frame(post, beam, x, bottom, pig);
  }
  if (r.percent(60)) b.put(*theme.toppers[r.below(3)], x, bottom);
}

// A stack of crates before the towers, guarding no pig: three stars need it broken too.
void crates(SplitRandom& r, Builder& b, const Kind& crate) {
  const int count = r.between(2, 4);
  std::int32_t heights[2] = {0, 0};
  for (int i = 0; i < count; ++i) heights[i % 2] = b.put(crate, 1000 * (i % 2), heights[i % 2]);
}

std::uint64_t seedOf(const CivilDate& date, int candidate) {
  return static_cast<std::uint64_t>(date.dayNumber()) * 0x100000001b3ull + static_cast<std::uint64_t>(candidate);
}

}  // namespace

LevelDesign designFor(const CivilDate& date, int candidate) {
  SplitRandom r(seedOf(date, candidate));
  LevelDesign d;
  d.slingshotX = kSlingshotX;
  d.slingshotY = kSlingshotY;
  d.buildingY = kGround;
  Builder b(d);
  const Theme& theme = kThemes[r.below(std::size(kThemes))];
  const int towers = r.between(1, 3);
  std::int32_t x = r.between(kFirstTowerLo / 100, kFirstTowerHi / 100) * 100;
  int built = 0;
  for (int t = 0; t < towers && x <= kLastTower; ++t, ++built) {
    // Mostly one storey or two; three now and then.
    const int roll = static_cast<int>(r.below(20));
    tower(r, b, theme, x, roll < 9 ? 1 : roll < 18 ? 2 : 3);
    x += r.between(kTowerStepLo / 100, kTowerStepHi / 100) * 100;
  }
  if (r.percent(50)) crates(r, b, *theme.crate);
  // A bird a tower and maybe one more, up to four; the theme's special bird first.
  const int birds = std::min(4, built + static_cast<int>(r.below(2)) + (built == 1 ? 1 : 0));
  d.birds.push_back(theme.birds[0]);
  for (int i = 1; i < birds; ++i) d.birds.push_back(theme.birds[r.below(3)]);
  for (const DesignBlock& block : d.blocks) d.score += block.points;
  d.score += static_cast<std::uint32_t>(d.pigs.size()) * GameWorldVorrel::kPigPoints;
  return d;
}
int dailyLook(const CivilDate& date) { return static_cast<int>(((date.dayNumber() % 3) + 3) % 3); }

namespace {

double metres(std::int32_t mm) { return mm / 1000.0; }

}  // namespace

eng::Json levelFile(const LevelDesign& d) {
  eng::Json blocks = eng::Json::array(), pigs = eng::Json::array();
  for (const DesignBlock& b : d.blocks) {
    eng::Json block = {{"kind", b.kind}, {"at", {metres(b.x), metres(b.y)}}};
    if (b.upright) block["rotation"] = 90;
    blocks.push_back(block);
  }
  for (const DesignPig& p : d.pigs) pigs.push_back({{"kind", p.kind}, {"at", {metres(p.x), metres(p.y)}}});
  return {{"birds", d.birds},
          {"slingshot", {metres(d.slingshotX), metres(d.slingshotY)}},
          {"building", {metres(d.buildingX), metres(d.buildingY)}},
          {"blocks", blocks},
          {"pigs", pigs},
          {"score", d.score}};
}

std::string levelFileText(const LevelDesign& design) { return levelFile(design).dump(1) + "\n"; }
