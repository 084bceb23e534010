/*
 * Tests how a scene keeps its objects and components: which step calls are made and in what order,
 * when objects wake and die, how lookups choose, how poses stay right, and how one scene replaces
 * another. The small component classes write a line to a shared journal when the scene calls them,
 * and tests run frames through the fixture and compare the journal, or the scene's own counts,
 * with what is expected. Since the journal outlives a single test, a test that reads it clears it
 * first. Several tests run tables of cases against one scene, where a case starts from the state
 * the case before it left.
 */
#include "platform/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/reflection.h"
#include "support/engine_fixture.h"

namespace {

// Shared by the components below and not emptied between tests, so a test must clear it before the
// part it wants to measure.
std::vector<std::string> journal;

// Overrides the eight lifecycle calls and logs each as id.step, so the journal shows both who was
// called and when. A Recorder named "a" that gets its first update adds "a.start" before
// "a.update".
class Recorder : public eng::Component {
  ENG_COMPONENT(Recorder, eng::Component)
  explicit Recorder(std::string name = "") : id(std::move(name)) {}
  std::string id;
  void note(const char* step) { journal.push_back(id + "." + step); }
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void fixedUpdate() override { note("fixed"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
};

// Overrides no lifecycle call, so it can stand for a component that costs nothing per step. Its
// handle lets a test see when a destroyed object stops being reachable.
class Watcher : public eng::Component {
  ENG_COMPONENT(Watcher, eng::Component)
  eng::Ref<eng::GameObject> other;
};

// Has work in one step only, so the scene should list it in that one alone.
class LateOnly : public eng::Component {
  ENG_COMPONENT(LateOnly, eng::Component)
  void lateUpdate() override { journal.push_back("late-only"); }
};

// During its update, turns the other on or off, or gives `host` a new Recorder.
class Toggler : public eng::Component {
  ENG_COMPONENT(Toggler, eng::Component)
  eng::Component* other = nullptr;
  // When set, receives one new Recorder during the next update, which puts the addition in the
  // middle of a running pass.
  eng::GameObject* host = nullptr;
  bool turnOn = true;
  void update() override {
    journal.push_back("toggler.update");
    if (other) other->setEnabled(turnOn);
    if (host) host->addComponent<Recorder>("added");
    // Both targets are cleared so that a request acts once. Without this, a test that runs two
    // frames would add a second Recorder in the second one.
    other = nullptr;
    host = nullptr;
  }
};

// A declared class below another declared class, and one that also has an interface.
class LateChild : public LateOnly {
  // Overrides nothing itself and inherits lateUpdate, so finding it as a LateOnly depends on the
  // class chain alone.
  ENG_COMPONENT(LateChild, LateOnly)
};
// Stands outside the component classes: it doesn't derive from eng::Component, and Badge's
// ENG_COMPONENT line names only eng::Component. A lookup by this type therefore has to work
// without a declared parent link.
struct Labelled {
  virtual ~Labelled() = default;
  virtual const char* label() const = 0;
};
class Badge : public eng::Component, public Labelled {
  ENG_COMPONENT(Badge, eng::Component)
  const char* label() const override { return "badge"; }
};

using SceneTest = EngineTest;

// A snapshot of how many components wait for start and how many are listed for each step. The
// defaulted comparison lets one check cover all four numbers.
struct StepCounts {
  std::size_t starts, fixed, update, late;
  bool operator==(const StepCounts&) const = default;
};

// Keeps journal order and matches by ending, so the step is passed with its dot. From "a.fixed",
// "a.update", "b.update", asking for ".update" gives the last two.
std::vector<std::string> linesOf(const char* step) {
  std::vector<std::string> out;
  for (const auto& line : journal)
    if (line.ends_with(step)) out.push_back(line);
  return out;
}

// The values fill StepCounts by position, so their order here must follow the order of its fields.
StepCounts counts(const eng::Scene& s) {
  return {s.pendingStartCount(), s.fixedUpdateCount(), s.updateCount(), s.lateUpdateCount()};
}

TEST_F(SceneTest, StepListsHoldOnlyLiveComponentsOfTheStepsTheyOverride) {
  auto& parent = scene().createObject("parent");
  auto& obj = scene().createObject("obj", &parent);
  auto& rec = obj.addComponent<Recorder>("r");
  obj.addComponent<LateOnly>();
  obj.addComponent<Watcher>();  // overrides no step: started, then in no list
  // Before the first frame all three components wait for start and are in no step list. Afterwards
  // the Recorder counts once in fixed, update and late, and LateOnly adds one more to late, which
  // gives {0, 1, 1, 2}.
  const StepCounts waiting{3, 0, 0, 0}, running{0, 1, 1, 2}, none{0, 0, 0, 0};
  EXPECT_EQ(counts(scene()), waiting);
  frames(1);
  EXPECT_EQ(counts(scene()), running);

  // The cases build on each other, so their order matters. For example, the Recorder is disabled
  // while its object is inactive, and activating the object then gives {0, 0, 0, 1}: only LateOnly
  // returns, because the component's own setting was kept.
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas can't capture anything and get the objects they
    // change as arguments.
    void (*change)(eng::GameObject& parent, eng::GameObject& obj, Recorder& rec);
    StepCounts after;
  } cases[] = {
      {"component disabled", [](auto&, auto&, Recorder& r) { r.setEnabled(false); }, {0, 0, 0, 1}},
      {"component enabled again", [](auto&, auto&, Recorder& r) { r.setEnabled(true); }, running},
      {"object deactivated", [](auto&, eng::GameObject& o, auto&) { o.setActive(false); }, none},
      {"disabled while inactive", [](auto&, auto&, Recorder& r) { r.setEnabled(false); }, none},
      {"object activated", [](auto&, eng::GameObject& o, auto&) { o.setActive(true); }, {0, 0, 0, 1}},
      {"enabled while active", [](auto&, auto&, Recorder& r) { r.setEnabled(true); }, running},
      {"parent deactivated", [](eng::GameObject& p, auto&, auto&) { p.setActive(false); }, none},
      {"parent activated", [](eng::GameObject& p, auto&, auto&) { p.setActive(true); }, running},
      {"moved under an inactive parent",
       [](eng::GameObject& p, eng::GameObject& o, auto&) {
         // Made through the parent's scene because the lambda has no access to the fixture. It is
         // switched off before the move, so the move alone must take the components out of their
         // lists.
         auto& hidden = p.scene()->createObject("hidden");
         hidden.setActive(false);
         o.setParent(&hidden);
       },
       none},
      {"moved back", [](eng::GameObject& p, eng::GameObject& o, auto&) { o.setParent(&p); }, running},
      {"destroyed", [](auto&, eng::GameObject& o, auto&) { o.destroy(); }, running},  // until the frame ends
  };
  for (const Case& c : cases) {
    c.change(parent, obj, rec);
    // Checked with no frame in between: a change must show in the lists at once, not at the next
    // step.
    EXPECT_EQ(counts(scene()), c.after) << c.what;
  }
  // The last case only asked for destruction. This frame carries it out, and the lists must then
  // be empty.
  frames(1);
  EXPECT_EQ(counts(scene()), none);
}

TEST_F(SceneTest, AnInactivePoolCostsNoStepCalls) {
  journal.clear();
  auto& pool = scene().createObject("pool");
  for (int i = 0; i < 100; ++i) {
    auto& slot = scene().createObject("slot", &pool);
    // Must come before addComponent. On an active object the Recorder would get awake and enable
    // as soon as it was added, and the journal would not stay empty.
    slot.setActive(false);
    slot.addComponent<Recorder>("slot");
  }
  frames(3);
  EXPECT_EQ(counts(scene()), (StepCounts{0, 0, 0, 0}));
  EXPECT_TRUE(journal.empty());
  // All the slots log under the same name, so a single run of six lines shows that just one of the
  // hundred woke up.
  pool.child(7).setActive(true);
  frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"slot.awake", "slot.enable", "slot.start", "slot.fixed", "slot.update",
                                               "slot.late"}));
}

// Lookup goes by type in the order the components were added: asking for eng::Component gives the
// Watcher, the first one, while getComponents returns all three in that order.
TEST_F(SceneTest, ComponentsAreFoundByTheirClassAnyClassAboveItAndTheirInterfaces) {
  auto& obj = scene().createObject("Holder");
  auto& watcher = obj.addComponent<Watcher>();
  auto& child = obj.addComponent<LateChild>();
  auto& badge = obj.addComponent<Badge>();
  const eng::GameObject& seen = obj;
  EXPECT_EQ(seen.getComponent<eng::Component>(), &watcher);
  EXPECT_EQ(seen.getComponent<LateOnly>(), &child);
  EXPECT_EQ(seen.getComponent<const LateChild>(), &child);
  // The Labelled part of a Badge need not lie at the same address as the Badge, so the expected
  // pointer is converted explicitly. The lookup has to return the converted pointer too.
  EXPECT_EQ(seen.getComponent<Labelled>(), static_cast<Labelled*>(&badge));
  EXPECT_EQ(seen.getComponent<Toggler>(), nullptr);
  std::vector<eng::Component*> all;
  seen.getComponents(all);
  EXPECT_EQ(all, (std::vector<eng::Component*>{&watcher, &child, &badge}));
  std::vector<LateOnly*> late;
  seen.getComponents(late);
  EXPECT_EQ(late, std::vector<LateOnly*>{&child});
}

// After the move, a walk down the tree would meet b, then c, then a below it. The expected a, b, c
// shows that the time of joining decides, not the place in the tree.
TEST_F(SceneTest, StepsCallComponentsInTheOrderTheyJoinedTheScene) {
  journal.clear();
  auto& a = scene().createObject("a");
  a.addComponent<Recorder>("a");
  auto& b = scene().createObject("b");
  b.addComponent<Recorder>("b");
  auto& c = scene().createObject("c");
  auto& cRec = c.addComponent<Recorder>("c");
  // Neither moving in the tree nor turning off and on changes a component's place.
  a.setParent(&c);
  cRec.setEnabled(false);
  cRec.setEnabled(true);
  b.setActive(false);
  b.setActive(true);
  journal.clear();
  frames(1);
  EXPECT_EQ(linesOf(".update"), (std::vector<std::string>{"a.update", "b.update", "c.update"}));
}

TEST_F(SceneTest, ChangesDuringAStepTakeEffectAsIfTheSceneWereWalked) {
  auto& front = scene().createObject("front");
  auto& frontRec = front.addComponent<Recorder>("front");
  auto& toggler = scene().createObject("toggler").addComponent<Toggler>();
  auto& behind = scene().createObject("behind");
  auto& behindRec = behind.addComponent<Recorder>("behind");
  // Starts all three components first, so the cases below deal with updates only and not with a
  // pending start.
  frames(1);
  frontRec.setEnabled(false);
  behindRec.setEnabled(false);

  struct Case {
    const char* what;
    eng::Component* other;
    bool turnOn;
    std::vector<std::string> updates;
  } cases[] = {
      // The pass has gone by the one in front, so it waits for the next frame.
      {"enabling one in front", &frontRec, true, {"toggler.update"}},
      // The pass has yet to reach the one behind, so it runs this frame.
      {"enabling one behind", &behindRec, true, {"front.update", "toggler.update", "behind.update"}},
      {"disabling one behind", &behindRec, false, {"front.update", "toggler.update"}},
  };
  // The enabled state carries over. The first case turns the front one on too late for its own
  // frame, which is why front.update appears in the second and third cases.
  for (const Case& c : cases) {
    toggler.other = c.other;
    toggler.turnOn = c.turnOn;
    journal.clear();
    engine().frame(0);  // no physics step: the updates alone
    EXPECT_EQ(linesOf(".update"), c.updates) << c.what;
  }
}

TEST_F(SceneTest, AComponentAddedDuringAStepStartsBeforeItsFirstUpdate) {
  auto& host = scene().createObject("host");
  auto& toggler = scene().createObject("toggler").addComponent<Toggler>();
  frames(1);
  toggler.host = &host;
  journal.clear();
  frames(2);
  // The new Recorder wakes at once, inside toggler's update, but gets no late call in that frame
  // because it hasn't started. It starts in the second frame, and updates after toggler although
  // its host object was created earlier: the component's own joining time counts.
  EXPECT_EQ(journal, (std::vector<std::string>{"toggler.update", "added.awake", "added.enable", "added.start",
                                               "added.fixed", "toggler.update", "added.update", "added.late"}));
}

TEST_F(SceneTest, LifecycleStepsRunInTheDocumentedOrder) {
  journal.clear();
  auto& obj = scene().createObject("a");
  obj.addComponent<Recorder>("a");
  EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable"}));

  journal.clear();
  engine().frame(1.0f / 60.0f);  // exactly one physics step is due
  EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "a.fixed", "a.update", "a.late"}));

  journal.clear();
  obj.setActive(false);
  engine().frame(1.0f / 60.0f);
  obj.destroy();
  engine().frame(1.0f / 60.0f);
  // The object was already inactive when destroyed, so there is no second disable, and the frame
  // run in between adds nothing.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.disable", "a.destroy"}));
}

// Adding a component below an inactive parent must not even call awake. Activating the parent
// later delivers awake and enable, and the next frame does the rest.
TEST_F(SceneTest, InactiveObjectsWakeOnFirstActivation) {
  journal.clear();
  auto& parent = scene().createObject("p");
  parent.setActive(false);
  auto& child = scene().createObject("c", &parent);
  child.addComponent<Recorder>("c");
  frames(1);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child.activeInHierarchy());
  parent.setActive(true);
  frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"c.awake", "c.enable", "c.start", "c.fixed", "c.update", "c.late"}));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrame) {
  auto& parent = scene().createObject("p");
  auto& child = scene().createObject("c", &parent);
  auto& watcher = scene().createObject("w").addComponent<Watcher>();
  watcher.other = &child;
  // Only requests destruction. Until the frame ends the child is still counted, still found by
  // name and still reachable through the handle; the checks after frames(1) see all three change.
  child.destroy();
  EXPECT_EQ(parent.childCount(), 1u);
  EXPECT_EQ(scene().find("c"), &child);
  EXPECT_TRUE(watcher.other);
  frames(1);
  EXPECT_EQ(parent.childCount(), 0u);
  EXPECT_EQ(scene().find("c"), nullptr);
  EXPECT_FALSE(watcher.other);
  EXPECT_EQ(watcher.other.get(), nullptr);
}

// Only the parent is destroyed explicitly. Handles to the child and to the child's component must
// become empty as well, so no raw pointer to them may be used after the frame.
TEST_F(SceneTest, DestroyingAParentEmptiesHandlesToItsWholeTree) {
  auto& parent = scene().createObject("p");
  auto& child = scene().createObject("c", &parent);
  auto& rec = child.addComponent<Recorder>();
  eng::Ref<Recorder> toComponent = &rec;
  eng::Ref<eng::GameObject> toChild = &child;
  parent.destroy();
  frames(1);
  EXPECT_FALSE(toChild);
  EXPECT_FALSE(toComponent);
  EXPECT_EQ(scene().rootCount(), 0u);
}

TEST_F(SceneTest, FindSeesActiveObjectsOnly) {
  auto& a = scene().createObject("Blocks");
  scene().createObject("Pig", &a).addComponent<Watcher>();
  EXPECT_NE(scene().find("Pig"), nullptr);
  EXPECT_NE(scene().findComponent<Watcher>(), nullptr);
  // The objects still exist; the inactive parent alone hides the child and its component from both
  // searches.
  a.setActive(false);
  EXPECT_EQ(scene().find("Pig"), nullptr);
  EXPECT_EQ(scene().findComponent<Watcher>(), nullptr);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldTransform) {
  auto& parent = scene().createObject("p");
  parent.setLocalPosition({10, 5, 0});
  parent.setLocalRotation(90);
  parent.setLocalScale({2, 2, 1});
  auto& obj = scene().createObject("o");
  obj.setLocalPosition({3, 4, 1});
  // The world offset from the parent is (-7, -1). Turned back by 90 degrees it is (-1, 7), and
  // divided by the scale of 2 it is (-0.5, 3.5), the local position checked below.
  obj.setParent(&parent);
  EXPECT_EQ(&obj.parent()->child(0), &obj);
  EXPECT_NEAR(obj.position().x, 3, 1e-5);
  EXPECT_NEAR(obj.position().y, 4, 1e-5);
  EXPECT_NEAR(obj.position().z, 1, 1e-5);
  EXPECT_NEAR(obj.rotation(), 0, 1e-5);
  EXPECT_NEAR(obj.lossyScale().x, 1, 1e-5);
  // The local position is in the parent's rotated, scaled frame.
  EXPECT_NEAR(obj.localPosition().x, -0.5f, 1e-5);
  EXPECT_NEAR(obj.localPosition().y, 3.5f, 1e-5);
  parent.setLocalPosition({0, 0, 0});
  // The parent went from x = 10 to x = 0, so the child follows from 3 to -7.
  EXPECT_NEAR(obj.position().x, -7, 1e-5);
}

// A pose is kept until something moves; what is read after any move must be what
// a tree built fresh with the same local transforms reads, to the bit, and the
// pose's version must tell every move of the object or an ancestor, and no other.
TEST_F(SceneTest, AKeptPoseIsThePoseAFreshTreeHas) {
  // Returns top, middle, leaf and sibling in that order. Leaf is created before Sibling, so the
  // sibling is child 1 of the middle, and the positions in the vector match the level numbers used
  // by the moves.
  auto chain = [&](const char* name) {
    auto& top = scene().createObject(std::string(name) + "Top");
    auto& mid = scene().createObject("Mid", &top);
    auto& leaf = scene().createObject("Leaf", &mid);
    scene().createObject("Sibling", &mid);
    return std::vector<eng::GameObject*>{&top, &mid, &leaf, &mid.child(1)};
  };
  const std::vector<eng::GameObject*> kept = chain("Kept");
  struct Move {
    const char* name;
    std::size_t level;  // 0 top, 1 mid, 2 leaf, 3 the leaf's sibling
    void (*apply)(eng::GameObject&);
  } moves[] = {
      {"the leaf moves", 2,
       [](eng::GameObject& o) {
         o.setLocalPosition({0.3f, -1.7f, 2});
       }},
      {"the top turns", 0, [](eng::GameObject& o) { o.setLocalRotation(33.3f); }},
      {"the middle grows", 1,
       [](eng::GameObject& o) {
         o.setLocalScale({1.5f, 0.25f, 1});
       }},
      {"the middle moves", 1,
       [](eng::GameObject& o) {
         o.setLocalPosition({-4.1f, 2.2f, 0});
       }},
      {"a sibling turns", 3, [](eng::GameObject& o) { o.setLocalRotation(-71); }},
      {"the leaf turns", 2, [](eng::GameObject& o) { o.setLocalRotation(12.5f); }},
      {"the top moves in the world", 0,
       [](eng::GameObject& o) {
         o.setPosition({7.7f, 0.1f, 0});
       }},
      {"the leaf turns in the world", 2, [](eng::GameObject& o) { o.setRotation(100); }},
      {"the middle moves and turns in the world", 1,
       [](eng::GameObject& o) {
         o.setPose({-2, 5, 1}, 210);
       }},
      {"the top turns where it stands", 0, [](eng::GameObject& o) { o.setPose(o.position(), -15); }},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.name);
    const std::uint64_t before = kept[2]->poseVersion();
    m.apply(*kept[m.level]);
    // Levels 0 to 2 are the leaf or its ancestors and must change its version. Level 3 is the
    // sibling, whose turn must leave it alone.
    EXPECT_EQ(kept[2]->poseVersion() != before, m.level <= 2);
    const std::vector<eng::GameObject*> fresh = chain("Fresh");
    for (std::size_t i = 0; i < kept.size(); ++i) {
      fresh[i]->setLocalPosition(kept[i]->localPosition());
      fresh[i]->setLocalRotation(kept[i]->localRotation());
      fresh[i]->setLocalScale(kept[i]->localScale());
    }
    // Compared exactly, without a tolerance, because a kept pose must not drift from a newly
    // computed one by even a rounding step.
    EXPECT_EQ(kept[2]->position(), fresh[2]->position());
    EXPECT_EQ(kept[2]->rotation(), fresh[2]->rotation());
    EXPECT_EQ(kept[2]->lossyScale(), fresh[2]->lossyScale());
    EXPECT_EQ(kept[2]->inverseTransformPoint({1, 2, 3}), fresh[2]->inverseTransformPoint({1, 2, 3}));
    fresh[0]->destroy();
  }
  // Set where it already is, nothing has moved.
  const std::uint64_t unmoved = kept[2]->poseVersion();
  kept[0]->setLocalPosition(kept[0]->localPosition());
  kept[1]->setLocalRotation(kept[1]->localRotation());
  kept[2]->setLocalScale(kept[2]->localScale());
  // The top has no parent, so its world pose is its local pose and can be written back unchanged.
  kept[0]->setPose(kept[0]->position(), kept[0]->rotation());
  EXPECT_EQ(kept[2]->poseVersion(), unmoved);
  // Both at once land where the two calls do.
  auto& one = scene().createObject("One", kept[1]);
  auto& two = scene().createObject("Two", kept[1]);
  one.setPose({2.5f, -1, 0.5f}, 75);
  two.setPosition({2.5f, -1, 0.5f});
  two.setRotation(75);
  EXPECT_EQ(one.localPosition(), two.localPosition());
  EXPECT_EQ(one.localRotation(), two.localRotation());
  // A new parent moves the pose as much as a move does.
  const std::uint64_t before = kept[2]->poseVersion();
  // Reparenting keeps the world transform, yet the version must still change, so equal versions
  // can't be assumed just because the object seems to stand still.
  kept[2]->setParent(kept[3]);
  EXPECT_NE(kept[2]->poseVersion(), before);
}

TEST_F(SceneTest, SurvivorsOutliveAReplacedScene) {
  scene().createObject("kept").dontDestroyOnLoad();
  scene().createObject("gone");
  writeAsset("scenes/Next.json", R"({"objects": [{"name": "fresh"}]})");
  // Replaces the scene within the call, so the lookups below need no frame first.
  engine().scenes().loadNow("Next");
  EXPECT_NE(scene().find("kept"), nullptr);
  EXPECT_EQ(scene().find("gone"), nullptr);
  EXPECT_NE(scene().find("fresh"), nullptr);
}

TEST_F(SceneTest, BackgroundLoadReportsProgressThenSwitches) {
  writeAsset("scenes/build.json", R"({"scenes": ["First", "Second"]})");
  writeAsset("scenes/Second.json", R"({"objects": [{"name": "second"}]})");
  // The index counts from zero in the list of build.json, so 1 means "Second". The load needs two
  // frames: after the first it has progress but isn't done, and after the second the new scene is
  // active.
  auto load = engine().scenes().LoadSceneAsync(1);
  EXPECT_FALSE(load->isDone);
  frames(1);
  EXPECT_GT(load->progress, 0.0f);
  EXPECT_FALSE(load->isDone);
  frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(load->progress, 1.0f);
  EXPECT_EQ(engine().scenes().activeSceneName(), "Second");
  EXPECT_NE(scene().find("second"), nullptr);
}

}  // namespace
