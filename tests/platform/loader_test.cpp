/*
 * Loads templates and scenes from JSON written into the test's asset folder and checks the objects
 * that come out, or the error. Piece has a field of each kind the tests need and registers it by
 * name; the loader matches JSON keys to those names. References in the data are paths, resolved to
 * objects of the loaded tree and pointed anew when a tree is cloned. Faulty data must give a
 * LoadError with the file, the path inside it and the problem.
 */
#include "platform/class_builder.h"
#include "platform/object_loader.h"

#include <gtest/gtest.h>

#include "platform/binding.h"
#include "platform/reflection.h"
#include "platform/resources.h"
#include "support/engine_fixture.h"

namespace {

// The data gives the enumerator's number, so the order matters: 2 is ice.
enum class Kind { wood, stone, ice };

struct Stage {
  std::vector<float> limits;
  // A record is no component and has no describe; this tuple names its fields for the loader,
  // which also lets errors point inside it, as in "_stages/0/limit".
  static constexpr auto kFields = std::tuple{eng::recordField("limits", &Stage::limits)};
};

// The initial values matter: a field missing from the data keeps them, and the tests compare
// against them.
class Piece : public eng::Component {
  ENG_COMPONENT(Piece, eng::Component)
  float _life = 10;
  int _points = 0;
  bool _flag = false;
  std::string _label = "default";
  eng::Vec3 _offset;
  eng::Color _tint;
  Kind _kind = Kind::wood;
  std::vector<Stage> _stages;
  eng::Ref<eng::GameObject> _target;
  eng::Ref<Piece> _buddy;
  eng::TemplateRef _spawn;
  eng::OpBinding _onPress;
  float _mass = 1;
  std::vector<eng::TemplateRef> _spawns;
  int hits = 0;
  // Adds up its argument, so a test sees both that a binding called it and with what.
  void Hit(int n) { hits += n; }
  // These names are the JSON keys, and "Hit" is what a binding's "op" refers to. _mass has a range
  // narrower than other numbers, and _spawns accepts neither an empty list nor a null entry.
  static void describe(eng::ClassBuilder<Piece>& b) {
    b.field("_life", &Piece::_life)
        .field("_points", &Piece::_points)
        .field("_flag", &Piece::_flag)
        .field("_label", &Piece::_label)
        .field("_offset", &Piece::_offset)
        .field("_tint", &Piece::_tint)
        .field("_kind", &Piece::_kind)
        .field("_stages", &Piece::_stages)
        .field("_target", &Piece::_target)
        .field("_buddy", &Piece::_buddy)
        .field("_spawn", &Piece::_spawn)
        .field("_onPress", &Piece::_onPress)
        .field("_mass", &Piece::_mass, eng::Limits{1e-3, 10})
        .field("_spawns", &Piece::_spawns, eng::kNeedsEntries)
        .op("Hit", &Piece::Hit);
  }
};

class LoaderTest : public EngineTest {
 protected:
  // Piece has to be registered before a test loads anything, or its type would be an unknown
  // component.
  LoaderTest() { engine().classes().add<Piece>(); }
  eng::TemplateRef load(const std::string& path) { return engine().resources().require<eng::Template>(path); }
  // The load error of a template with this text, loaded afresh; empty, and a failure, when it loads.
  std::string errorLoading(const std::string& json) {
    writeAsset("templates/Bad.json", json);
    // Shares the engine's class registry, so Piece is known here too.
    eng::ResourceStore fresh({assets()}, engine().classes());
    try {
      fresh.require<eng::Template>("Bad");
    } catch (const eng::LoadError& e) {
      return e.what();
    }
    // Reached only when require did not throw.
    ADD_FAILURE() << "no error";
    return "";
  }
};

// Reference paths start at the object that holds the component: "Roof" is its child and "." the
// object itself. _buddy names an object too, but ends up pointing at that object's Piece.
const char* kTower = R"({
  "name": "Tower", "tag": "Rect", "position": [1, 2, 3], "rotation": 45, "scale": [2, 3],
  "components": [{"type": "Piece", "_life": 25, "_points": 7, "_flag": true, "_label": "top",
                  "_offset": [1, 2], "_tint": "#ff000080", "_kind": 2,
                  "_stages": [{"limits": [0.8, 0.4]}], "_target": "Roof", "_buddy": "Roof"}],
  "children": [{"name": "Roof", "active": false, "components": [{"type": "Piece", "_target": "."}]}]
})";

TEST_F(LoaderTest, TemplateFieldsAndDefaults) {
  writeAsset("templates/Prefabs/Tower.json", kTower);
  auto t = load("Prefabs/Tower");
  const auto& root = t->root();
  EXPECT_EQ(root.name(), "Tower");
  EXPECT_EQ(root.tag(), "Rect");
  EXPECT_EQ(root.localPosition(), (eng::Vec3{1, 2, 3}));
  // Two numbers are enough for a vector: a missing z is 1 in a scale and 0 in a position.
  EXPECT_EQ(root.localScale(), (eng::Vec3{2, 3, 1}));
  auto* p = root.getComponent<Piece>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->_life, 25);
  EXPECT_EQ(p->_points, 7);
  EXPECT_TRUE(p->_flag);
  EXPECT_EQ(p->_label, "top");
  EXPECT_EQ(p->_offset, (eng::Vec3{1, 2, 0}));
  // The last two hex digits are the alpha: 0x80 is 128 of 255.
  EXPECT_NEAR(p->_tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(p->_kind, Kind::ice);
  ASSERT_EQ(p->_stages.size(), 1u);
  EXPECT_EQ(p->_stages[0].limits, (std::vector<float>{0.8f, 0.4f}));
  auto* roof = root.getComponentInChildren<Piece>();  // inactive children are skipped
  EXPECT_EQ(roof, p);
  auto* roofPiece = root.child(0).getComponent<Piece>();
  EXPECT_EQ(roofPiece->_life, 10);  // not set in data: the construction default
  EXPECT_EQ(roofPiece->_label, "default");
  EXPECT_EQ(p->_target.get(), &root.child(0));
  EXPECT_EQ(p->_buddy.get(), roofPiece);
  EXPECT_EQ(roofPiece->_target.get(), &root);
}

TEST_F(LoaderTest, ClonesAreIndependentAndPointIntoThemselves) {
  writeAsset("templates/Prefabs/Tower.json", kTower);
  auto t = load("Prefabs/Tower");
  auto& outside = scene().createObject("outside");
  auto& a = scene().instantiate(t->root());
  // Copied from the first clone, not from the template, so references must be pointed anew from
  // one live tree to another.
  auto& b = scene().instantiate(a);
  auto* pa = a.getComponent<Piece>();
  auto* pb = b.getComponent<Piece>();
  EXPECT_EQ(pa->_target.get(), &a.child(0));
  EXPECT_EQ(pb->_target.get(), &b.child(0));
  EXPECT_EQ(pb->_buddy.get(), b.child(0).getComponent<Piece>());
  EXPECT_FALSE(b.child(0).activeSelf());
  // Changing one clone must reach neither its own copy nor the template.
  pa->_life = 1;
  EXPECT_EQ(pb->_life, 25);
  EXPECT_EQ(t->root().getComponent<Piece>()->_life, 25);

  // A reference to something outside the copied tree stays as it was.
  pa->_target = &outside;
  auto& c = scene().instantiate(a);
  EXPECT_EQ(c.getComponent<Piece>()->_target.get(), &outside);
}

TEST_F(LoaderTest, SceneWithTemplateInstancesBindingsAndResources) {
  writeAsset("templates/Prefabs/Tower.json", kTower);
  // T1 lists a Piece that its template already has, so the entry changes that Piece field by
  // field: _points becomes 99 while _life stays 25. Paths in Button begin at a top-level object of
  // the scene.
  writeAsset("scenes/Level.json", R"({"objects": [
    {"name": "Level", "children": [
      {"name": "T1", "template": "Prefabs/Tower", "position": [5, 0],
       "components": [{"type": "Piece", "_points": 99}]}]},
    {"name": "Button", "components": [{"type": "Piece", "_spawn": "Prefabs/Tower",
      "_target": "Level/T1/Roof",
      "_onPress": {"object": "Level/T1", "component": "Piece", "op": "Hit", "arg": 4}}]}]})");
  engine().scenes().loadNow("Level");
  auto* t1 = scene().find("T1");
  ASSERT_NE(t1, nullptr);
  auto* piece = t1->getComponent<Piece>();
  EXPECT_EQ(piece->_points, 99);  // overridden
  EXPECT_EQ(piece->_life, 25);    // from the template
  EXPECT_EQ(t1->localPosition(), (eng::Vec3{5, 0, 0}));
  // The template's own reference to Roof now leads to this instance's child.
  EXPECT_EQ(piece->_target.get(), &t1->child(0));
  auto* button = scene().find("Button")->getComponent<Piece>();
  EXPECT_EQ(button->_target.get(), &t1->child(0));
  // Asking for the same path again gives an equal reference.
  EXPECT_EQ(button->_spawn, load("Prefabs/Tower"));
  // Calls Hit(4) on T1's Piece, which the next line reads back.
  EXPECT_TRUE(button->_onPress.invoke());
  EXPECT_EQ(piece->hits, 4);
}

TEST_F(LoaderTest, BadDataNamesTheFilePathAndProblem) {
  struct Case {
    const char* name;
    const char* json;
    const char* expected;
  } cases[] = {
      {"unknown component", R"({"components": [{"type": "Nope"}]})", "/components/0/type: unknown component \"Nope\""},
      {"unknown field", R"({"components": [{"type": "Piece", "_lfie": 1}]})", "/components/0/_lfie: unknown field"},
      {"wrong type", R"({"components": [{"type": "Piece", "_life": "much"}]})",
       "/components/0/_life: expected a number"},
      {"bad vector", R"({"position": [1]})", "/position: expected [x, y] or [x, y, z]"},
      {"bad record field", R"({"components": [{"type": "Piece", "_stages": [{"limit": []}]}]})",
       "/components/0/_stages/0/limit: unknown field"},
      {"dangling reference", R"({"components": [{"type": "Piece", "_target": "Nowhere"}]})",
       "/components/0/_target: no object at \"Nowhere\""},
      {"missing template", R"({"components": [{"type": "Piece", "_spawn": "Prefabs/Nope"}]})",
       "/components/0/_spawn: no template \"Prefabs/Nope\""},
      {"unknown operation",
       R"({"components": [{"type": "Piece", "_onPress": {"object": ".", "component": "Piece", "op": "Hti"}}]})",
       "/components/0/_onPress/op: Piece has no operation \"Hti\""},
      {"unknown key", R"({"colour": 1})", "/colour: unknown key"},
      {"not json", R"({"name": )", "not valid JSON"},
      {"number past a double", R"({"rotation": 1e400})", "not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string msg = errorLoading(c.json);
    // Searches for parts of the message, so the text around them is free to change.
    EXPECT_NE(msg.find("Bad.json"), std::string::npos) << msg;
    EXPECT_NE(msg.find(c.expected), std::string::npos) << msg;
  }
}

// Every number is finite and sensible for its field, whatever JSON allows; the error
// gives the value found.
TEST_F(LoaderTest, NumbersOutsideTheirFieldsRangeAreLoadErrors) {
  // Has to exist, so that the list with a null fails at entry 1 and not at entry 0.
  writeAsset("templates/Prefabs/Dot.json", "{}");
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"position": [1e308, 0]})", "/position/0: expected a number from -1e+06 to 1e+06, found 1e+308"},
      {R"({"position": [0, 20000, 0]})", "/position/1: expected a number from -10000 to 10000, found 20000"},
      {R"({"rotation": 1e39})", "/rotation: expected a number from -1e+06 to 1e+06, found 1e+39"},
      {R"({"scale": -1e5})", "/scale/0: expected a number from -1000 to 1000, found -1e+05"},
      {R"({"scale": [1, 5000]})", "/scale/1: expected a number from -1000 to 1000, found 5000"},
      {R"({"components": [{"type": "Piece", "_life": -1e39}]})", "/components/0/_life: expected a number from"},
      {R"({"components": [{"type": "Piece", "_offset": [0, 0, 1e7]}]})", "/components/0/_offset/2: expected"},
      {R"({"components": [{"type": "Piece", "_stages": [{"limits": [1, 3e38]}]}]})",
       "/components/0/_stages/0/limits/1: expected a number from -1e+06 to 1e+06, found 3e+38"},
      {R"({"components": [{"type": "Piece", "_mass": 1e39}]})",
       "/components/0/_mass: expected a number from -1e+06 to 1e+06, found 1e+39"},
      {R"({"components": [{"type": "Piece", "_mass": 11}]})",
       "/components/0/_mass: expected a number from 0.001 to 10, found 11"},
      {R"({"components": [{"type": "Piece", "_mass": 0}]})", "/components/0/_mass: expected a number from 0.001"},
      {R"({"components": [{"type": "Piece", "_points": 9999999999}]})",
       "/components/0/_points: expected an integer from -2147483648 to 2147483647, found 9999999999"},
      {R"({"components": [{"type": "Piece", "_points": -9223372036854775808}]})", "/components/0/_points: expected"},
      {R"({"components": [{"type": "Piece", "_points": 18446744073709551615}]})", "/components/0/_points: expected"},
      {R"({"components": [{"type": "Piece", "_spawns": []}]})", "/components/0/_spawns: expected at least one entry"},
      {R"({"components": [{"type": "Piece", "_spawns": ["Prefabs/Dot", null]}]})",
       "/components/0/_spawns/1: expected an entry, found null"},
  };
  // Two ranges apply in turn: first the general one of a million either way, then the field's own.
  // A _mass of 1e39 is therefore reported against the first and 11 against 0.001 to 10. A single
  // number for scale is reported as entry 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const std::string msg = errorLoading(c.json);
    EXPECT_NE(msg.find("Bad.json: "), std::string::npos) << msg;
    EXPECT_NE(msg.find(c.expected), std::string::npos) << msg;
  }
  // Values exactly on the limits are allowed, down to the smallest 32-bit integer.
  writeAsset("templates/Good.json",
             R"({"position": [-10000, 10000], "scale": 1000, "components": [{"type": "Piece", "_mass": 10,
                 "_spawns": ["Prefabs/Dot"], "_points": -2147483648}]})");
  EXPECT_NO_THROW(load("Good"));
}

// Nesting past any real scene's is an error, not a stack overflow.
TEST_F(LoaderTest, DeepNestingIsALoadErrorAtTheLimit) {
  // Wraps an empty object depth times: nested(1) is {"children": [{}]}, so the innermost object
  // lies depth levels below the root.
  auto nested = [](int depth) {
    std::string json;
    for (int i = 0; i < depth; ++i) json += R"({"children": [)";
    json += "{}";
    for (int i = 0; i < depth; ++i) json += "]}";
    return eng::Json::parse(json);
  };
  EXPECT_NO_THROW(eng::loadTemplateJson(nested(100), "Deep.json", engine().resources()));
  // 101 is the first depth past the limit; 12000 shows that the loader stops early instead of
  // following the nesting down.
  for (int depth : {101, 12000}) {
    SCOPED_TRACE(depth);
    try {
      eng::loadTemplateJson(nested(depth), "Deep.json", engine().resources());
      ADD_FAILURE() << "no error";
    } catch (const eng::LoadError& e) {
      EXPECT_NE(std::string(e.what()).find("Deep.json: /children/0"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("nest deeper than 100 levels"), std::string::npos) << e.what();
    }
  }
}

TEST_F(LoaderTest, LoadAllListsAFolderInNameOrderAndRejectsOtherKinds) {
  writeAsset("templates/Birds/BirdRed.json", R"({"tag": "Bird"})");
  writeAsset("templates/Birds/BirdBlue.json", R"({"tag": "Bird"})");
  // BirdRed was written first, so the order comes from the names and not from when the files were
  // made.
  auto all = engine().resources().loadAll<eng::Template>("Birds");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].first, "BirdBlue");
  EXPECT_EQ(all[1].first, "BirdRed");
  // The data gives no name, so the root takes the file's.
  EXPECT_EQ(all[1].second->name(), "BirdRed");
  EXPECT_TRUE(engine().resources().loadAll<eng::Template>("Missing").empty());
  // load gives null for a missing template, where require throws.
  EXPECT_EQ(engine().resources().load<eng::Template>("Birds/Nope"), nullptr);

  // A single file of another kind makes the whole call throw; it is not skipped.
  writeAsset("templates/Birds/notes.txt", "not a template");
  EXPECT_THROW(engine().resources().loadAll<eng::Template>("Birds"), eng::InvalidCastError);
}

TEST_F(LoaderTest, PathsCannotLeaveTheAssetFolder) {
  writeAsset("templates/A.json", "{}");
  // Followed literally, this path leads back to the file just written, so the null comes from
  // refusing the path and not from a missing file.
  EXPECT_EQ(engine().resources().load<eng::Template>("../templates/A"), nullptr);
  EXPECT_EQ(engine().resources().load<eng::Template>("/etc/passwd"), nullptr);
}

TEST_F(LoaderTest, ATemplateThatContainsItselfIsAnError) {
  // Loading Loop asks for Loop again before the first load is done, which has to end in an error
  // and not in endless recursion.
  writeAsset("templates/Loop.json", R"({"children": [{"template": "Loop"}]})");
  EXPECT_THROW(load("Loop"), eng::LoadError);
}

}  // namespace
