/*
 * Reads level files as JSON and collects every problem found as text, going on after each one so
 * that a single run names them all. The allowed ranges are worked out once from the ground in
 * HomeScene.json and shared by all files of a call. A FileCheck then goes through one file: it
 * looks up the templates, tests the points, adds up the score and gathers the outline of each
 * piece it could place. The comparison of pieces with the world's edges and with each other comes
 * last, since it needs the full collection.
 */
#include "level_check.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "level_ranges.h"
#include "piece_outline.h"
#include "pieces/block.h"
#include "world/game_world.h"
#include "world/progress_keys.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// As README's "Adding a level" names them; the content generator takes no others.
constexpr std::string_view kLevelKeys[] = {"birds", "slingshot", "building", "blocks", "pigs", "score"};
constexpr std::string_view kBlockKeys[] = {"kind", "at", "rotation"};
constexpr std::string_view kPigKeys[] = {"kind", "at"};

struct Point {
  double x, y;
};

// Two kinds of failure come back differently: a file that can't be opened gives nothing, while bad
// JSON gives a discarded value, because parsing is told not to throw. Callers have to test for
// both before they look inside.
std::optional<json> readJson(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  return json::parse(in, nullptr, false);
}

// Exactly two numbers; a third element, a string or a null gives nothing, which leaves the wording
// of the problem to the caller.
std::optional<Point> point(const json& v) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return std::nullopt;
  return Point{v[0].get<double>(), v[1].get<double>()};
}

// Only for points inside the world, which a float holds.
P toFloat(Point p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

// In double, as the content generator adds it up, so both draw the line at the same place.
double groundTop(const fs::path& assets) {
  // The box is centred on its object, so the top is the position plus half the size: a ground at y
  // = -4 that is 2 high has its top at -3.
  const auto scene = readJson(assets / "scenes" / "HomeScene.json");
  if (scene && !scene->is_discarded())
    for (const json& o : scene->value("objects", json::array()))
      if (o.value("name", "") == "Ground")
        for (const json& c : o.value("components", json::array()))
          if (c.value("type", "") == "BoxCollider2D")
            return o.at("position")[1].get<double>() + c.at("size")[1].get<double>() / 2;
  // With no ground found, the range has no lower end: no point is too low and no piece sinks.
  return -std::numeric_limits<double>::infinity();
}

// What the game awards for a block made from this template: its material's row, as BlockMaterial sets it.
std::optional<std::uint32_t> materialPoints(const json& templ) {
  // A material's place in the names is cast straight to the enum, so names and enum values must
  // keep the same order, counted from zero.
  const auto& names = eng::EnumNames<CHILD_MATERIALS>::names;
  for (const json& c : templ.value("components", json::array())) {
    if (c.value("type", "") != "BlockMaterial" || !c.contains("_material") || !c["_material"].is_string()) continue;
    const auto name = c["_material"].get<std::string>();
    const auto* found = std::find(std::begin(names), std::end(names), name);
    if (found == std::end(names)) return std::nullopt;
    if (const auto row = materialRow(static_cast<CHILD_MATERIALS>(found - std::begin(names)))) return row->points;
  }
  return std::nullopt;
}

// Serves one file only, as the pieces it gathers are never cleared. It keeps references to the
// ranges and to the problem list, so both must outlive it.
class FileCheck {
 public:
  FileCheck(const fs::path& assets, const LevelRanges& ranges, const fs::path& file, std::vector<LevelProblem>& out)
      : assets_(assets), ranges_(ranges), name_(fs::relative(file, assets).string()), out_(out) {}

  // Only a file that is no JSON object ends the check early. Every later problem is noted and the
  // rest still runs on the parts that could be read.
  void run(const fs::path& file) {
    const auto level = readJson(file);
    if (!level || level->is_discarded() || !level->is_object()) return fail("is not a JSON object");
    knownKeys(*level, kLevelKeys, "");
    // Missing keys are told here once, which is why the readers below pass over them without a
    // word.
    for (const std::string_view key : kLevelKeys)
      if (!level->contains(key)) fail("needs \"" + std::string(key) + "\"");

    if (const auto birds = list(*level, "birds")) {
      if (birds->empty()) fail("has no birds");
      for (std::size_t i = 0; i < birds->size(); ++i)
        if (!characterTemplate("Birds", (*birds)[i]))
          fail("birds/" + std::to_string(i) + ": no bird template \"" + text((*birds)[i]) + "\"");
    }
    if (const auto slingshot = topPoint(*level, "slingshot")) inWorld("slingshot", *slingshot, false);
    const auto building = topPoint(*level, "building");
    if (building) inWorld("building", *building, false);

    // One block of unknown worth empties this for good: 500, unknown, 300 ends as nothing, not as
    // 800. Otherwise a misspelt kind would also bring up a false complaint about the score.
    std::optional<std::uint32_t> worth = 0;  // the blocks' points, while every block's are known
    if (const auto blocks = list(*level, "blocks"))
      for (std::size_t i = 0; i < blocks->size(); ++i) {
        const auto points = block("blocks/" + std::to_string(i), (*blocks)[i], building);
        worth = worth && points ? std::optional(*worth + *points) : std::nullopt;
      }
    const auto pigs = list(*level, "pigs");
    if (pigs) {
      if (pigs->empty()) fail("has no pigs");
      for (std::size_t i = 0; i < pigs->size(); ++i) pig("pigs/" + std::to_string(i), (*pigs)[i]);
    }
    // Every pig counts the same whatever its kind, so a wrong pig kind does not stop the score
    // from being compared.
    if (level->contains("score") && pigs && worth)
      score(level->at("score"), *worth + pigs->size() * GameWorldVorrel::kPigPoints);
    piecesApart();
  }

 private:
  struct Piece {
    std::string what;
    Outline outline;
  };

  // Lets a message quote a value of the wrong type: a kind given as 7 reads "7", and a missing one
  // "null", where asking for a string would throw.
  static std::string text(const json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

  void fail(const std::string& problem) { out_.push_back({name_, problem}); }

  void knownKeys(const json& object, std::span<const std::string_view> known, const std::string& where) {
    for (const auto& [key, value] : object.items())
      if (std::find(known.begin(), known.end(), key) == known.end()) fail(where + "unknown key \"" + key + "\"");
  }

  // The list under the key; nothing when it is missing (told already) or no list.
  std::optional<json> list(const json& level, const std::string& key) {
    if (!level.contains(key)) return std::nullopt;
    if (!level.at(key).is_array()) {
      fail(key + " must be a list");
      return std::nullopt;
    }
    return level.at(key);
  }

  std::optional<Point> topPoint(const json& level, const std::string& key) {
    if (!level.contains(key)) return std::nullopt;
    const auto p = point(level.at(key));
    if (!p) fail(key + " must be [x, y]");
    return p;
  }

  // Whether the point lies in the world; a problem for each coordinate that does not.
  bool inWorld(const std::string& path, Point p, bool placedFromBuilding) {
    // Axis 0 is x and axis 1 is y, matching the index in the file, so a bad height of the third
    // pig is reported as pigs/2/at/1.
    const std::pair<double, const Range*> coordinates[] = {{p.x, &ranges_.x}, {p.y, &ranges_.y}};
    bool inside = true;
    for (std::size_t axis = 0; axis < 2; ++axis) {
      std::string field = path + "/" + std::to_string(axis);
      // A block is tested at the sum of two entries of the file, so the message names both; the
      // number it shows stands in neither of them.
      if (placedFromBuilding) field += " plus building/" + std::to_string(axis);
      if (const auto problem = coordinates[axis].second->problem(field, coordinates[axis].first)) {
        fail(*problem);
        inside = false;
      }
    }
    return inside;
  }

  // The block's points, when its kind is known.
  std::optional<std::uint32_t> block(const std::string& where, const json& entry, std::optional<Point> building) {
    if (!entry.is_object()) {
      fail(where + " must be an object");
      return std::nullopt;
    }
    knownKeys(entry, kBlockKeys, where + ": ");
    const std::string kind = text(entry.value("kind", json()));
    const auto templ = blockTemplate(kind);
    const auto shape = templ ? colliderOutline(*templ) : std::nullopt;
    const auto points = templ ? materialPoints(*templ) : std::nullopt;
    // Both are needed: the outline to place the block and the points to add up the score. A
    // template that lacks either is reported as if it were missing.
    const bool known = shape && points;
    if (!known) fail(where + ": no block template for the kind \"" + kind + "\"");
    const auto at = point(entry.value("at", json()));
    if (!at) fail(where + ": at must be [x, y]");
    const json rotation = entry.contains("rotation") ? entry.at("rotation") : json(0);
    // Holds the complaint about the rotation, not the angle, so an empty value means the rotation
    // is good. A block without the key counts as turned by 0.
    const auto turned = rotation.is_number() ? ranges_.rotation.problem(where + "/rotation", rotation.get<double>())
                                             : std::optional(where + ": rotation must be a number");
    if (turned) fail(*turned);
    if (at && building) {
      // Blocks are written relative to the building: with the building at x = 3, a block at 2
      // stands at 5.
      const Point placedAt{building->x + at->x, building->y + at->y};
      // The world test comes first so that its problems are told even for an unknown kind, and so
      // that only points within the world are narrowed to float. A block with a bad place or turn
      // is left out of the overlap test, where it would only raise follow-up complaints.
      if (inWorld(where + "/at", placedAt, true) && known && !turned)
        pieces_.push_back({where + " (" + kind + ")", placed(*shape, toFloat(placedAt), rotation.get<float>())});
    }
    // Returned even when the place or rotation is wrong, since these don't change what the block
    // is worth.
    return known ? points : std::nullopt;
  }

  void pig(const std::string& where, const json& entry) {
    if (!entry.is_object()) return fail(where + " must be an object");
    knownKeys(entry, kPigKeys, where + ": ");
    const std::string kind = text(entry.value("kind", json()));
    const auto templ = characterTemplate("Pigs", kind);
    const auto shape = templ ? colliderOutline(*templ) : std::nullopt;
    if (!shape) fail(where + ": no pig template \"" + kind + "\"");
    const auto at = point(entry.value("at", json()));
    if (!at) fail(where + ": at must be [x, y]");
    // A pig stands at its own world position, without the building added, and has no rotation. As
    // with blocks, the place is tested before the outline is asked for.
    if (at && inWorld(where + "/at", *at, false) && shape)
      pieces_.push_back({where + " (" + kind + ")", placed(*shape, toFloat(*at), 0)});
  }

  void score(const json& given, std::uint64_t worth) {
    // A number written as 5000.0 is refused too, because the parser keeps it as floating point.
    if (!given.is_number_integer()) return fail("score must be a whole number");
    // The parser keeps whole numbers from zero up as unsigned, so this first test singles out
    // negative ones. Converting them instead would wrap them round to huge values.
    if (!given.is_number_unsigned() || given.get<std::uint64_t>() != worth)
      fail("score is " + given.dump() + ", but its blocks and pigs are worth " + std::to_string(worth));
  }

  void piecesApart() {
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      // Outlines are convex, so testing their corners is enough. A piece that sinks is not also
      // reported for its width.
      const Outline& o = pieces_[i].outline;
      if (std::any_of(o.begin(), o.end(), [&](P p) { return p.y < ranges_.y.lo - kOverlapTolerance; }))
        fail(pieces_[i].what + " sinks into the ground");
      else if (std::any_of(o.begin(), o.end(), [&](P p) { return !ranges_.x.holds(p.x); }))
        fail(pieces_[i].what + " reaches past " + ranges_.x.text());
      // Starting after i takes each pair once. Touching pieces measure about 0 and pieces apart
      // less than 0; a depth of 0.015 passes, 0.03 is reported.
      for (std::size_t j = i + 1; j < pieces_.size(); ++j)
        if (penetration(o, pieces_[j].outline) > kOverlapTolerance)
          fail(pieces_[i].what + " and " + pieces_[j].what + " overlap where they are placed");
    }
  }

  std::optional<json> characterTemplate(const std::string& folder, const json& name) {
    if (!name.is_string() || name.get<std::string>().empty()) return std::nullopt;
    auto t = readJson(assets_ / "templates" / "Prefabs" / "GameWorld" / "Characters" / folder /
                      (name.get<std::string>() + ".json"));
    if (!t || t->is_discarded()) return std::nullopt;
    return t;
  }

  // Kinds are file names spread over the shape folders, and the first folder that has a readable
  // one decides. A slash is refused so that a kind can't name a path. The error code turns a
  // missing blocks folder into "no such kind" in place of an exception.
  std::optional<json> blockTemplate(const std::string& kind) {
    const fs::path blocks = assets_ / "templates" / "Prefabs" / "GameWorld" / "Blocks";
    std::error_code ec;
    if (kind.empty() || kind.find('/') != std::string::npos) return std::nullopt;
    for (const auto& shapeFolder : fs::directory_iterator(blocks, ec)) {
      auto t = readJson(shapeFolder.path() / (kind + ".json"));
      if (t && !t->is_discarded()) return t;
    }
    return std::nullopt;
  }

  fs::path assets_;
  const LevelRanges& ranges_;
  std::string name_;
  std::vector<LevelProblem>& out_;
  std::vector<Piece> pieces_;
};

}  // namespace

std::vector<LevelProblem> checkLevelFile(const fs::path& assets, const fs::path& file) {
  std::vector<LevelProblem> out;
  const LevelRanges ranges = levelRanges(groundTop(assets));
  FileCheck(assets, ranges, file, out).run(file);
  return out;
}

std::vector<LevelProblem> checkLevels(const fs::path& assets) {
  std::vector<LevelProblem> out;
  const LevelRanges ranges = levelRanges(groundTop(assets));
  const fs::path levels = assets / "levels";
  // Maps, and the levels within each, are counted up from 1 until a number is missing. With map1,
  // map2 and map4, the walk ends after map2.
  for (int m = 1; fs::is_directory(levels / ("map" + std::to_string(m))); ++m) {
    const fs::path folder = levels / ("map" + std::to_string(m));
    int count = 0;
    for (int l = 1; fs::exists(folder / ("level" + std::to_string(l) + ".json")); ++l) {
      const fs::path file = folder / ("level" + std::to_string(l) + ".json");
      FileCheck(assets, ranges, file, out).run(file);
      ++count;
    }
    // Problems of a whole map carry the folder's path where those of a level carry the file's.
    if (count == 0) out.push_back({fs::relative(folder, assets).string(), "holds no level1.json"});
    if (count > progress_keys::kMaxLevelsPerMap)
      out.push_back({fs::relative(folder, assets).string(), "holds " + std::to_string(count) + " levels; at most " +
                                                                std::to_string(progress_keys::kMaxLevelsPerMap) +
                                                                " fit a map"});
  }
  return out;
}
