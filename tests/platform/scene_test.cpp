#include "platform/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/reflection.h"
#include "support/engine_fixture.h"

namespace {

std::vector<std::string> journal;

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

class Watcher : public eng::Component {
  ENG_COMPONENT(Watcher, eng::Component)
  eng::Ref<eng::GameObject> other;
};

using SceneTest = EngineTest;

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
  EXPECT_EQ(journal, (std::vector<std::string>{"a.disable", "a.destroy"}));
}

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
  EXPECT_NEAR(obj.position().x, -7, 1e-5);
}

TEST_F(SceneTest, SurvivorsOutliveAReplacedScene) {
  scene().createObject("kept").dontDestroyOnLoad();
  scene().createObject("gone");
  writeAsset("scenes/Next.json", R"({"objects": [{"name": "fresh"}]})");
  engine().scenes().loadNow("Next");
  EXPECT_NE(scene().find("kept"), nullptr);
  EXPECT_EQ(scene().find("gone"), nullptr);
  EXPECT_NE(scene().find("fresh"), nullptr);
}

TEST_F(SceneTest, BackgroundLoadReportsProgressThenSwitches) {
  writeAsset("scenes/build.json", R"({"scenes": ["First", "Second"]})");
  writeAsset("scenes/Second.json", R"({"objects": [{"name": "second"}]})");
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
