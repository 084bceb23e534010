#include "level_check.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <numbers>
#include <optional>
#include <sstream>

#include "screens/progress_keys.h"
#include "world/foundation.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kCircleSides = 16;

struct P {
  float x, y;
};
using Outline = std::vector<P>;  // convex, counter-clockwise or not

std::string fixed(float v) {
  std::ostringstream s;
  s.precision(2);
  s << std::fixed << v;
  return s.str();
}

std::optional<json> readJson(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  return json::parse(in, nullptr, false);
}

float cross(P o, P a, P b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

Outline hull(Outline pts) {
  std::sort(pts.begin(), pts.end(), [](P a, P b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (pts.size() < 3) return pts;
  Outline h(2 * pts.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
    h[k++] = pts[i - 1];
  }
  h.resize(k - 1);
  return h;
}

// How deep two convex outlines sink into each other: the least overlap of their projections.
float penetration(const Outline& a, const Outline& b) {
  float least = std::numeric_limits<float>::infinity();
  for (const Outline* shape : {&a, &b})
    for (std::size_t i = 0; i < shape->size(); ++i) {
      const P p = (*shape)[i], q = (*shape)[(i + 1) % shape->size()];
      float nx = -(q.y - p.y), ny = q.x - p.x;
      const float len = std::hypot(nx, ny);
      if (len == 0) continue;
      nx /= len, ny /= len;
      auto span = [&](const Outline& s) {
        float lo = std::numeric_limits<float>::infinity(), hi = -lo;
        for (P v : s) lo = std::min(lo, v.x * nx + v.y * ny), hi = std::max(hi, v.x * nx + v.y * ny);
        return std::pair{lo, hi};
      };
      const auto [alo, ahi] = span(a);
      const auto [blo, bhi] = span(b);
      least = std::min(least, std::min(ahi, bhi) - std::max(alo, blo));
    }
  return least;
}

// The collider of a template, in its own space; nothing when it has none.
std::optional<Outline> colliderOutline(const json& templ) {
  for (const json& c : templ.value("components", json::array())) {
    const std::string type = c.value("type", "");
    if (type == "BoxCollider2D") {
      const float w = c.at("size")[0].get<float>() / 2, h = c.at("size")[1].get<float>() / 2;
      return Outline{{-w, -h}, {w, -h}, {w, h}, {-w, h}};
    }
    if (type == "PolygonCollider2D") {
      Outline pts;
      for (const json& p : c.at("points")) pts.push_back({p[0].get<float>(), p[1].get<float>()});
      return hull(pts);
    }
    if (type == "CircleCollider2D") {
      const float r = c.at("radius").get<float>();
      Outline pts;
      for (int i = 0; i < kCircleSides; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSides;
        pts.push_back({r * std::cos(a), r * std::sin(a)});
      }
      return pts;
    }
  }
  return std::nullopt;
}

Outline placed(const Outline& shape, P at, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180, c = std::cos(a), s = std::sin(a);
  Outline out;
  for (P p : shape) out.push_back({at.x + c * p.x - s * p.y, at.y + s * p.x + c * p.y});
  return out;
}

std::optional<P> point(const json& v) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return std::nullopt;
  return P{v[0].get<float>(), v[1].get<float>()};
}

float groundTop(const fs::path& assets) {
  const auto scene = readJson(assets / "scenes" / "HomeScene.json");
  if (scene && !scene->is_discarded())
    for (const json& o : scene->value("objects", json::array()))
      if (o.value("name", "") == "Ground")
        for (const json& c : o.value("components", json::array()))
          if (c.value("type", "") == "BoxCollider2D")
            return o.at("position")[1].get<float>() + c.at("size")[1].get<float>() / 2;
  return -std::numeric_limits<float>::infinity();
}

class FileCheck {
 public:
  FileCheck(const fs::path& assets, const fs::path& file, std::vector<LevelProblem>& out)
      : assets_(assets), name_(fs::relative(file, assets).string()), out_(out) {}

  void run(const fs::path& file) {
    const auto level = readJson(file);
    if (!level || level->is_discarded() || !level->is_object()) return fail("is not a JSON object");
    const json birds = level->value("birds", json::array());
    if (birds.empty()) fail("has no birds");
    for (std::size_t i = 0; i < birds.size(); ++i)
      if (!characterTemplate("Birds", birds[i]))
        fail("birds/" + std::to_string(i) + ": no bird template \"" + text(birds[i]) + "\"");
    const auto building = point(level->value("building", json()));
    if (!building) return fail("building must be [x, y]");

    struct Piece {
      std::string what;
      Outline outline;
    };
    std::vector<Piece> pieces;
    const json blocks = level->value("blocks", json::array());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      const std::string where = "blocks/" + std::to_string(i);
      const std::string kind = text(blocks[i].value("kind", json()));
      const auto shape = blockShape(kind);
      const auto at = point(blocks[i].value("at", json()));
      if (!shape) {
        fail(where + ": no block template for the kind \"" + kind + "\"");
      } else if (!at) {
        fail(where + ": at must be [x, y]");
      } else {
        pieces.push_back({where + " (" + kind + ")",
                          placed(*shape, {building->x + at->x, building->y + at->y}, blocks[i].value("rotation", 0.0f))});
      }
    }
    const json pigs = level->value("pigs", json::array());
    for (std::size_t i = 0; i < pigs.size(); ++i) {
      const std::string where = "pigs/" + std::to_string(i);
      const std::string kind = text(pigs[i].value("kind", json()));
      const auto templ = characterTemplate("Pigs", kind);
      const auto at = point(pigs[i].value("at", json()));
      const auto shape = templ ? colliderOutline(*templ) : std::nullopt;
      if (!shape) {
        fail(where + ": no pig template \"" + kind + "\"");
      } else if (!at) {
        fail(where + ": at must be [x, y]");
      } else {
        Outline o = placed(*shape, *at, 0);
        if (outsideWorld(o))
          fail(where + " at (" + fixed(at->x) + ", " + fixed(at->y) + ") is outside the world (x within " +
               fixed(halfWidth()) + " of 0, above the ground at " + fixed(ground()) + ")");
        else
          pieces.push_back({where + " (" + kind + ")", std::move(o)});
      }
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (belowGround(pieces[i].outline)) fail(pieces[i].what + " sinks into the ground");
      for (std::size_t j = i + 1; j < pieces.size(); ++j)
        if (penetration(pieces[i].outline, pieces[j].outline) > kOverlapTolerance)
          fail(pieces[i].what + " and " + pieces[j].what + " overlap where they are placed");
    }
  }

  void fail(const std::string& problem) { out_.push_back({name_, problem}); }

 private:
  static std::string text(const json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }
  static float halfWidth() { return ConstantsVorrel::LEVEL_ORIGINAL_SIZE.x / 2; }
  float ground() {
    if (!ground_) ground_ = groundTop(assets_);
    return *ground_;
  }

  bool outsideWorld(const Outline& o) {
    return std::any_of(o.begin(), o.end(), [&](P p) { return std::fabs(p.x) > halfWidth(); }) || belowGround(o);
  }
  bool belowGround(const Outline& o) {
    return std::any_of(o.begin(), o.end(), [&](P p) { return p.y < ground() - kOverlapTolerance; });
  }

  std::optional<json> characterTemplate(const std::string& folder, const json& name) {
    if (!name.is_string() || name.get<std::string>().empty()) return std::nullopt;
    auto t = readJson(assets_ / "templates" / "Prefabs" / "GameWorld" / "Characters" / folder /
                      (name.get<std::string>() + ".json"));
    if (!t || t->is_discarded()) return std::nullopt;
    return t;
  }

  std::optional<Outline> blockShape(const std::string& kind) {
    const fs::path blocks = assets_ / "templates" / "Prefabs" / "GameWorld" / "Blocks";
    std::error_code ec;
    if (kind.empty() || kind.find('/') != std::string::npos) return std::nullopt;
    for (const auto& shapeFolder : fs::directory_iterator(blocks, ec)) {
      const auto t = readJson(shapeFolder.path() / (kind + ".json"));
      if (t && !t->is_discarded()) return colliderOutline(*t);
    }
    return std::nullopt;
  }

  fs::path assets_;
  std::string name_;
  std::vector<LevelProblem>& out_;
  std::optional<float> ground_;
};

}  // namespace

std::vector<LevelProblem> checkLevels(const fs::path& assets) {
  std::vector<LevelProblem> out;
  const fs::path levels = assets / "levels";
  for (int m = 1; fs::is_directory(levels / ("map" + std::to_string(m))); ++m) {
    const fs::path folder = levels / ("map" + std::to_string(m));
    int count = 0;
    for (int l = 1; fs::exists(folder / ("level" + std::to_string(l) + ".json")); ++l) {
      const fs::path file = folder / ("level" + std::to_string(l) + ".json");
      FileCheck(assets, file, out).run(file);
      ++count;
    }
    if (count == 0) out.push_back({fs::relative(folder, assets).string(), "holds no level1.json"});
    if (count > progress_keys::kMaxLevelsPerMap)
      out.push_back({fs::relative(folder, assets).string(), "holds " + std::to_string(count) + " levels; at most " +
                                                                std::to_string(progress_keys::kMaxLevelsPerMap) + " fit a map"});
  }
  return out;
}
