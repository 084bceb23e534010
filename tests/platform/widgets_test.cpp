/*
 * Checks where widgets land on screens of different sizes and how mouse presses turn into button
 * operations. The layout test loads one scene, rebuilds the boxes for each screen size and
 * compares pixel rectangles. The button tests load a menu whose button calls Add on a Counter,
 * inject a press or release, run a frame, then read the counter and the input's consumed flag.
 * Component types are registered before a scene loads, because its JSON names them as text.
 */
#include "platform/widgets.h"
#include "platform/class_builder.h"

#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/widget_layout.h"
#include "support/engine_fixture.h"

namespace {

// The call count and the sum are kept apart, so a test sees how often Add ran as well as what it
// was given: one click with arg 4 leaves calls at 1 and total at 4.
class Counter : public eng::Component {
  ENG_COMPONENT(Counter, eng::Component)
  int total = 0, calls = 0;
  void Add(int n) {
    total += n;
    ++calls;
  }
  static void describe(eng::ClassBuilder<Counter>& b) { b.op("Add", &Counter::Add); }
};

class WidgetsTest : public EngineTest {
 protected:
  WidgetsTest() {
    eng::registerWidgetComponents(engine().classes());
    engine().classes().add<Counter>();
  }
  // Reads the boxes of the last build, so layout_ must be built first. A missing name records a
  // failure and yields an empty rectangle, and the test carries on.
  eng::Rect rectOf(const char* name) {
    for (const auto& box : layout_.boxes())
      if (box.object->name() == name) return box.rect;
    ADD_FAILURE() << "no box for " << name;
    return {};
  }
  eng::WidgetLayout layout_;
};

void expectRect(eng::Rect r, eng::Rect want) {
  EXPECT_NEAR(r.min.x, want.min.x, 1e-3);
  EXPECT_NEAR(r.min.y, want.min.y, 1e-3);
  EXPECT_NEAR(r.max.x, want.max.x, 1e-3);
  EXPECT_NEAR(r.max.y, want.max.y, 1e-3);
}

// A corner button, a bar stretched along the bottom and a centred child under it.
const char* kHud = R"({"objects": [{"name": "Hud",
  "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}],
  "children": [
    {"name": "Pause", "components": [{"type": "UiRect", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                     "anchoredPosition": [-20, -20], "sizeDelta": [100, 50]}]},
    {"name": "Bar", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                   "anchoredPosition": [0, 10], "sizeDelta": [-40, 60]}],
     "children": [{"name": "Knob", "scale": [2, 1],
                   "components": [{"type": "UiRect", "anchoredPosition": [100, 0], "sizeDelta": [20, 20]}]}]}]}]})";

// Knob sets no anchors and is placed from the centre of Bar. At the reference size Bar spans 20 to
// 1260, so its centre is 640 and the offset of 100 gives 740. The x scale of 2 widens 20 to 40
// around that point, hence 720 to 760.
TEST_F(WidgetsTest, AnchorsAtTwoScreenSizes) {
  writeAsset("scenes/Hud.json", kHud);
  engine().scenes().loadNow("Hud");
  struct Case {
    const char* name;
    eng::Vec2 screen;
    float scale;  // sqrt(width ratio * height ratio) at match 0.5
    eng::Rect pause, bar, knob;
  } cases[] = {
      {"reference", {1280, 720}, 1, {{1160, 650}, {1260, 700}}, {{20, 10}, {1260, 70}}, {{720, 30}, {760, 50}}},
      // Twice as wide, as high: everything doubles.
      {"double", {2560, 1440}, 2, {{2320, 1300}, {2520, 1400}}, {{40, 20}, {2520, 140}}, {{1440, 60}, {1520, 100}}},
      // Twice as wide only: scale sqrt(2); the canvas is 1810 x 509 reference pixels.
      {"wide", {2560, 720}, std::sqrt(2.0f), {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(scene().find("Hud")->getComponent<eng::Canvas>()->scaleFactor(c.screen), c.scale, 1e-4);
    layout_.build(scene(), c.screen);
    // The wide case leaves its rectangles zeroed, which picks this branch. Its scale is about
    // 1.414, so Pause should end near 2560 - 28.3 = 2531.7 across and 720 - 28.3 = 691.7 up, and
    // be about 141.4 wide.
    if (c.pause.max.x == 0) {
      // Right corner anchored: 20 reference pixels in from the top right whatever the width.
      eng::Rect pause = rectOf("Pause");
      EXPECT_NEAR(pause.max.x, c.screen.x - 20 * c.scale, 1e-2);
      EXPECT_NEAR(pause.max.y, c.screen.y - 20 * c.scale, 1e-2);
      EXPECT_NEAR(pause.size().x, 100 * c.scale, 1e-2);
      continue;
    }
    expectRect(rectOf("Pause"), c.pause);
    expectRect(rectOf("Bar"), c.bar);
    expectRect(rectOf("Knob"), c.knob);
  }
}

class ButtonTest : public WidgetsTest {
 protected:
  ButtonTest() : input(engine().addModule<eng::Input>()) {
    engine().addModule<eng::WidgetInput>(engine());
    writeAsset("scenes/Menu.json", R"({"objects": [
      {"name": "Target", "components": [{"type": "Counter"}]},
      {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
        {"name": "Play", "components": [
          {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 100]},
          {"type": "Image"},
          {"type": "Button", "onClick": {"object": "Target", "component": "Counter", "op": "Add", "arg": 4}}]}]}]})");
    engine().scenes().loadNow("Menu");
    counter = scene().find("Target")->getComponent<Counter>();
    button = scene().find("Play")->getComponent<eng::Button>();
  }
  void press(eng::Vec2 at) {
    input.injectMouseButton(true, at);
    frames(1);
  }
  void release(eng::Vec2 at) {
    input.injectMouseButton(false, at);
    frames(1);
  }
  eng::Input& input;
  Counter* counter = nullptr;
  eng::Button* button = nullptr;
};

TEST_F(ButtonTest, APressCallsTheOperationOnReleaseAndNeverReachesTheGame) {
  press({50, 50});
  EXPECT_TRUE(input.pointerConsumed());
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(counter->calls, 0);
  release({52, 48});
  EXPECT_TRUE(input.pointerConsumed());
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(counter->calls, 1);
  EXPECT_EQ(counter->total, 4);
  frames(1);
  EXPECT_FALSE(input.pointerConsumed());
}

// A click needs both ends on the button. A press that starts outside is not consumed and calls
// nothing even when released over the button; one that starts on it is consumed, yet a release
// elsewhere calls nothing.
TEST_F(ButtonTest, PressesElsewhereOrReleasedAwayDoNothing) {
  struct Case {
    const char* name;
    eng::Vec2 down, up;
    bool consumed;
  } cases[] = {
      {"outside", {300, 300}, {50, 50}, false},
      {"dragged off", {50, 50}, {300, 300}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    press(c.down);
    EXPECT_EQ(input.pointerConsumed(), c.consumed);
    release(c.up);
    EXPECT_EQ(counter->calls, 0);
  }
}

TEST_F(ButtonTest, HiddenOrNonInteractableButtonsAreNotPressed) {
  button->interactable = false;
  press({50, 50});
  release({50, 50});
  // Restored so that being inactive is the only thing that can stop the second press.
  button->interactable = true;
  button->gameObject().setActive(false);
  press({50, 50});
  EXPECT_FALSE(input.pointerConsumed());
  release({50, 50});
  EXPECT_EQ(counter->calls, 0);
}

TEST_F(ButtonTest, APanelThatTakesPressesCoversTheButton) {
  // Added under Hud after Play, so it lies over the button. The press being consumed without a
  // call shows that the panel took it.
  auto& panel = scene().createObject("Panel", scene().find("Hud"));
  panel.addComponent<eng::Image>().raycastTarget = true;  // no UiRect: it fills the canvas
  press({50, 50});
  EXPECT_TRUE(input.pointerConsumed());
  release({50, 50});
  EXPECT_EQ(counter->calls, 0);
}

}  // namespace

TEST_F(ButtonTest, ASmallButtonTakesPressesOverTheMinimumTapArea) {
  auto& rect = *button->gameObject().getComponent<eng::UiRect>();
  rect.sizeDelta = {4, 4};
  eng::WidgetLayout layout;
  layout.build(scene(), eng::screenSize(engine()));
  const eng::Rect drawn = layout.boxes().back().rect;
  // A drawn width under 24 means a half-width under 12, so an offset of 20 is outside the picture
  // and can hit only through the tap area.
  ASSERT_LT(drawn.size().x, 24);
  const eng::Vec2 c = drawn.center();
  auto& widgets = *engine().module<eng::WidgetInput>();
  // The tap area reaches half its size from the drawn centre: 48 gives 24 each way, so 20 and -23
  // hit and 26 misses, while 96 gives 48, so 40 hits. With 0 only the drawn rectangle counts, and
  // 20 misses.
  struct Case {
    float tapSize, offset;
    int calls;
  } cases[] = {{48, 20, 1}, {48, -23, 1}, {48, 26, 0}, {0, 20, 0}, {96, 40, 1}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.tapSize << " " << k.offset);
    widgets.setMinTapSize(k.tapSize);
    counter->calls = 0;
    press({c.x + k.offset, c.y});
    release({c.x + k.offset, c.y});
    EXPECT_EQ(counter->calls, k.calls);
  }
  EXPECT_FLOAT_EQ(eng::WidgetInput::tapSizeFor(320), 96);
}

TEST_F(ButtonTest, AButtonUnderThePressWinsOverOneThatIsOnlyNear) {
  button->gameObject().getComponent<eng::UiRect>()->sizeDelta = {4, 4};
  auto& other = scene().instantiate(button->gameObject(), scene().find("Hud"));
  other.getComponent<eng::UiRect>()->anchoredPosition = {8, 0};  // just right of the first, drawn over it
  // The copy calls the same Counter, so a different argument tells the buttons apart: the total
  // goes to 4, then 5. A total of 8 would mean the first button had won both clicks.
  other.getComponent<eng::Button>()->onClick.arg = 1;
  eng::WidgetLayout layout;
  layout.build(scene(), eng::screenSize(engine()));
  const eng::Rect first = layout.boxes()[layout.boxes().size() - 2].rect;
  const eng::Rect second = layout.boxes().back().rect;
  ASSERT_LT(second.min.x - first.max.x, 24);
  press(first.center());
  release(first.center());
  EXPECT_EQ(counter->total, 4);
  const eng::Vec2 nearSecond{second.max.x + 2, second.center().y};
  press(nearSecond);
  release(nearSecond);
  EXPECT_EQ(counter->total, 5);
}
