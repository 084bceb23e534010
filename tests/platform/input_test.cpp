/*
 * Drives the input state without a window, either by injecting events directly or by feeding
 * hand-built SDL events through feedEvent. Events wait until beginFrame, which turns them into
 * what the game reads for that one frame: button edges, touches with phases, wheel, back key.
 * Tests therefore alternate between feeding, calling frame and reading. The SDL half also checks
 * that a press which SDL reports both as mouse and as finger is counted once.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sdl/input_events.h"

namespace {

using eng::TouchPhase;
using eng::Vec2;

class InputTest : public ::testing::Test {
 protected:
  void frame() { input.beginFrame(); }
  void feed(const SDL_Event& e) { eng::feedEvent(input, e, kWindow); }
  // Looks a touch up by finger id, so that tests need not know the order of the touches. Gives
  // null when the finger has no touch this frame; the pointer leads into the input's own state, so
  // read it before the next frame.
  const eng::Touch* touch(std::int64_t id) const {
    for (int i = 0; i < input.touchCount(); ++i)
      if (input.GetTouch(i).fingerId == id) return &input.GetTouch(i);
    return nullptr;
  }

  // A 100 x 50 window drawn at twice the density.
  static constexpr eng::WindowPixels kWindow{200, 100, 2};
  eng::Input input;
};

// One letter each for down, held and up, with a dash for no: "DH-" is the frame of a press, "--U"
// that of a release.
std::string buttonReads(const eng::Input& in) {
  return std::string(in.GetMouseButtonDown(0) ? "D" : "-") + (in.GetMouseButton(0) ? "H" : "-") +
         (in.GetMouseButtonUp(0) ? "U" : "-");
}

TEST_F(InputTest, ButtonDownHeldAndUpEachLastTheRightFrames) {
  // Per frame: the events fed before it (d: press, u: release), and what the button reads then.
  struct Case {
    const char* name;
    std::vector<std::string> fed, reads;
  };
  // A frame shows at most one change of the button, and later events wait their turn. "dudu"
  // before the first frame thus reads as press, release, press, release over four frames, and no
  // click is lost. A press while held or a release while up changes nothing.
  const Case cases[] = {
      {"press, hold, release", {"d", "", "u", ""}, {"DH-", "-H-", "--U", "---"}},
      {"press and release between two frames", {"du", "", ""}, {"DH-", "--U", "---"}},
      {"two clicks between two frames", {"dudu", "", "", ""}, {"DH-", "--U", "DH-", "--U"}},
      {"a repeated press", {"dd", ""}, {"DH-", "-H-"}},
      {"a release without a press", {"u", ""}, {"---", "---"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh state for each case, so a button left held by one does not leak into the next.
    eng::Input in;
    for (std::size_t f = 0; f < c.fed.size(); ++f) {
      for (char e : c.fed[f]) in.injectMouseButton(e == 'd', {1, 2});
      in.beginFrame();
      EXPECT_EQ(buttonReads(in), c.reads[f]) << "frame " << f;
    }
  }
}

TEST_F(InputTest, TheMouseStandsInForExactlyOneTouchWhileHeld) {
  input.injectMouseMove({5, 5});
  frame();
  // Moving alone gives a position but no touch; that takes a held button.
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(input.mousePosition(), (Vec2{5, 5}));

  input.injectMouseButton(true, {10, 20});
  frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, (Vec2{10, 20}));
  EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{0, 0}));

  frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);

  // Both moves fall into one frame and are summed: from (10, 20) to (15, 26) is a delta of (5, 6).
  input.injectMouseMove({12, 23});
  input.injectMouseMove({15, 26});
  frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).position, (Vec2{15, 26}));
  EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{5, 6}));

  // The touch stays for one frame as Ended and is gone in the one after.
  input.injectMouseButton(false, {15, 26});
  frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{0, 0}));

  frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, WithoutEmulationTheMouseMakesNoTouch) {
  input.setEmulateTouch(false);
  input.injectMouseButton(true, {10, 20});
  frame();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, FingersKeepTheirOwnPhasesAndATapShowsOnTwoFrames) {
  input.injectTouch(7, TouchPhase::Began, {1, 1});
  frame();
  // Finger 8 begins and ends between two frames. One frame cannot show both phases, so the end
  // waits for the next, and so does the event queued after it.
  input.injectTouch(8, TouchPhase::Began, {50, 50});
  input.injectTouch(8, TouchPhase::Ended, {50, 50});
  input.injectTouch(7, TouchPhase::Moved, {4, 5});
  frame();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(touch(7)->phase, TouchPhase::Stationary);  // its move waits behind the tap's end
  EXPECT_EQ(touch(8)->phase, TouchPhase::Began);
  frame();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(touch(7)->phase, TouchPhase::Moved);
  // Measured from (1, 1), where finger 7 was last shown, to (4, 5).
  EXPECT_EQ(touch(7)->deltaPosition, (Vec2{3, 4}));
  EXPECT_EQ(touch(8)->phase, TouchPhase::Ended);
  frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(touch(7)->phase, TouchPhase::Stationary);
}

TEST_F(InputTest, TheWheelAxisCountsATenthPerNotchForOneFrame) {
  // Notches within a frame add up: (1 + 2) * 0.1 = 0.3.
  input.injectWheel(1);
  input.injectWheel(2);
  frame();
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), 0.3f);
  frame();
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), 0);
  // An axis name it does not know throws instead of reading as 0.
  EXPECT_THROW(input.GetAxis("Horizontal"), std::invalid_argument);
}

TEST_F(InputTest, BackAndConsumedPointerLastOneFrame) {
  input.injectBack();
  frame();
  // Called after the frame has begun, because beginning a frame clears the mark.
  input.consumePointer();
  EXPECT_TRUE(input.backPressed());
  EXPECT_TRUE(input.pointerConsumed());
  frame();
  EXPECT_FALSE(input.backPressed());
  EXPECT_FALSE(input.pointerConsumed());
}

// SDL_Event is a union, so it is zeroed first and then filled through the one member that fits its
// type. A which of SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a finger.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.button.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 buttons, Uint32 which = 0) {
  SDL_Event e{};
  e.motion.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.state = buttons;
  e.motion.which = which;
  return e;
}

// Finger positions are fractions of the window, 0 to 1 from the top left, unlike the mouse's
// window coordinates. A device of SDL_MOUSE_TOUCHID marks a touch that SDL made from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.tfinger.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.key.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

TEST_F(InputTest, SdlPositionsBecomePixelsFromTheBottomLeft) {
  // The window is 50 high and y is flipped before doubling: (10 * 2, (50 - 30) * 2) = (20, 40).
  // The finger below scales by the pixel size: (0.25 * 200, (1 - 0.75) * 100) = (50, 25).
  feed(mouseMotion(10, 30, 0));
  frame();
  EXPECT_EQ(input.mousePosition(), (Vec2{20, 40}));
  feed(finger(SDL_FINGERDOWN, 4, 0.25f, 0.75f));
  frame();
  ASSERT_NE(touch(4), nullptr);
  EXPECT_EQ(touch(4)->position, (Vec2{50, 25}));
}

TEST_F(InputTest, ARealFingerAndTheMouseEventsMadeFromItCountOnce) {
  feed(finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
  feed(mouseMotion(50, 25, 0, SDL_TOUCH_MOUSEID));
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 25, SDL_TOUCH_MOUSEID));
  frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 3);
  // The primary button follows the finger itself, once.
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), input.GetTouch(0).position);
  feed(finger(SDL_FINGERMOTION, 3, 0.25f, 0.5f));
  frame();
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), input.GetTouch(0).position);
  feed(finger(SDL_FINGERUP, 3, 0.25f, 0.5f));
  frame();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(InputTest, AMouseClickAndTheTouchMadeFromItCountOnce) {
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 25));
  // The reverse case: the finger event is the copy, and the touch left is the mouse's own, with id
  // 0.
  feed(finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_TRUE(input.GetMouseButtonDown(0));
}

TEST_F(InputTest, TheRightButtonAddsASecondFingerMirroredAboutTheCentre) {
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 10));
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 10));
  frame();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(touch(0)->position, (Vec2{60, 80}));
  // The first finger is at (60, 80) and the centre at (100, 50), so the mirrored one is at (200 -
  // 60, 100 - 80).
  EXPECT_EQ(touch(1)->position, (Vec2{140, 20}));

  // Ten window units to the right are 20 pixels, and the mirrored finger goes as far to the left,
  // as in a pinch.
  feed(mouseMotion(40, 10, SDL_BUTTON_LMASK | SDL_BUTTON_RMASK));
  frame();
  EXPECT_EQ(touch(0)->deltaPosition, (Vec2{20, 0}));
  EXPECT_EQ(touch(1)->deltaPosition, (Vec2{-20, 0}));

  feed(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 40, 10));
  frame();
  EXPECT_EQ(touch(0)->phase, TouchPhase::Stationary);
  EXPECT_EQ(touch(1)->phase, TouchPhase::Ended);
}

TEST_F(InputTest, TheSdlWheelCountsAwayFromTheUser) {
  SDL_Event e{};
  e.wheel.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = 2;
  feed(e);
  frame();
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), 0.2f);
  // SDL reports flipped scrolling with the sign reversed, so the same preciseY now has to count
  // the other way.
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  feed(e);
  frame();
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), -0.2f);
}

TEST_F(InputTest, EscapeAndTheBackKeyAreBackButRepeatsAreNot) {
  for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    feed(key(sym));
    frame();
    EXPECT_TRUE(input.backPressed()) << sym;
    // A key held down keeps sending key-down events; counting them would go back again and again.
    feed(key(sym, true));
    frame();
    EXPECT_FALSE(input.backPressed()) << sym;
  }
}

TEST_F(InputTest, LosingFocusReleasesTheButtonAndCancelsTouches) {
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 10));
  frame();
  // No button-up event follows the focus loss, so the loss itself has to release the button. The
  // touch ends as Canceled, not Ended, so it can be told from a real lift.
  SDL_Event e{};
  e.window.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  feed(e);
  frame();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
  frame();
  EXPECT_EQ(input.touchCount(), 0);
}

}  // namespace
