// Every label of every screen lies inside the framed panel that holds it, clear
// of the panel's border, at every window shape and size: measured as it is drawn.
#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <sstream>
#include <string>

#include "platform/sdl/render_widgets.h"
#include "platform/sdl/text_cache.h"
#include "platform/widgets.h"
#include "screens/home_scene_fixture.h"
#include "support/fixed_screen.h"

namespace {

// Between a border and the glyphs, in reference pixels.
constexpr float kMargin = 4;

// What numbers the screens fill in ("0" until then) are checked as: a map's
// high score sums ten levels.
constexpr const char* kLongestScore = "8888888";

std::string pathOf(const eng::GameObject& obj) {
  return obj.parent() ? pathOf(*obj.parent()) + "/" + obj.name() : obj.name();
}

void showAll(eng::GameObject& obj, bool shown) {
  obj.setActive(shown);
  for (std::size_t i = 0; i < obj.childCount(); ++i) showAll(obj.child(i), shown);
}

int labelsUnder(const eng::GameObject& obj) {
  const auto* t = obj.getComponent<eng::Text>();
  int n = t && !t->text.empty() ? 1 : 0;
  for (std::size_t i = 0; i < obj.childCount(); ++i) n += labelsUnder(obj.child(i));
  return n;
}

void fillInScores(eng::GameObject& obj) {
  if (auto* t = obj.getComponent<eng::Text>(); t && t->text == "0") t->text = kLongestScore;
  for (std::size_t i = 0; i < obj.childCount(); ++i) fillInScores(obj.child(i));
}

std::string describe(eng::Rect r) {
  std::ostringstream s;
  s << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ")";
  return s.str();
}

class ScreenTextFit : public HomeSceneTest {
 protected:
  ScreenTextFit()
      : frame_(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(frame_.get())),
        text_(renderer_.get(), engine().log()),
        screen_(engine().addModule<FixedScreen>()) {}

  // Each panel of the canvas shown alone, with everything under it, and every
  // shown label checked against the nearest framed image above it (the screen
  // where there is none). Returns how many labels were measured.
  int checkEveryPanel(const std::string& size) {
    int measured = 0;
    eng::GameObject& canvas = object("Canvas");
    fillInScores(canvas);
    for (std::size_t p = 0; p < canvas.childCount(); ++p) {
      for (std::size_t i = 0; i < canvas.childCount(); ++i) showAll(canvas.child(i), i == p);
      layout_.build(scene(), screen_.size);
      std::map<const eng::GameObject*, eng::Rect> rects;
      for (const eng::WidgetBox& box : layout_.boxes()) rects[box.object] = box.rect;
      for (const eng::WidgetBox& box : layout_.boxes()) {
        const auto placed = eng::placeText(box, text_);
        if (!placed) continue;
        ++measured;
        SCOPED_TRACE(size + " " + pathOf(*box.object) + " \"" + placed->rendered->text + "\"");
        EXPECT_TRUE(placed->rendered->fits) << "overflows its box even at half its size";
        const SDL_Rect& ink = placed->rendered->ink;
        const float top = placed->rect.max.y - static_cast<float>(ink.y);
        const eng::Rect glyphs{{placed->rect.min.x + static_cast<float>(ink.x), top - static_cast<float>(ink.h)},
                               {placed->rect.min.x + static_cast<float>(ink.x + ink.w), top}};
        const float margin = kMargin * box.scale.y;
        const eng::Rect room = eng::inset(insideFrameAbove(*box.object, rects), {margin, margin, margin, margin});
        EXPECT_TRUE(room.contains(glyphs.min) && room.contains(glyphs.max))
            << "glyphs " << describe(glyphs) << " outside " << describe(room);
      }
    }
    return measured;
  }

  eng::Rect insideFrameAbove(const eng::GameObject& obj, const std::map<const eng::GameObject*, eng::Rect>& rects) {
    for (const eng::GameObject* p = &obj; p; p = p->parent()) {
      const auto* image = p->getComponent<eng::Image>();
      if (image && image->isActiveAndEnabled() && image->sprite && image->sprite->frame != eng::Insets{})
        return image->insideFrame(rects.at(p));
    }
    return {{0, 0}, screen_.size};
  }

  eng::SurfacePtr frame_;
  eng::RendererPtr renderer_;
  eng::TextCache text_;
  FixedScreen& screen_;
  eng::WidgetLayout layout_;
};

TEST_F(ScreenTextFit, EveryLabelIsInsideItsPanelAtEveryWindowSize) {
  const eng::Vec2 sizes[] = {
      {800, 480},  {1280, 720},  {1920, 1080}, {2400, 1080}, {2160, 1080}, {2560, 1080},  // 5:3 to 21:9
      {1024, 768}, {2048, 1536}, {1280, 800},                                             // 4:3, 16:10
      {480, 800},  {720, 1280},  {1080, 1920}, {1080, 2400}, {768, 1024},                 // portrait
  };
  for (const eng::Vec2 size : sizes) {
    screen_.size = size;
    openHome();  // the canvas chooses its scale as the scene starts
    const std::string name = std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
    // Not one skipped: without a font, say, nothing would be drawn or checked.
    EXPECT_EQ(checkEveryPanel(name), labelsUnder(object("Canvas"))) << name;
  }
}

}  // namespace
