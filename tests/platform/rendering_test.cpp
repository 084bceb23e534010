/*
 * Drives rendering from SVG text to finished pixels. The tests of size, frame and stretching work
 * on strings alone. The RenderingTest fixture writes SVG assets and builds scenes; its pixel tests
 * install an offscreen video, add a camera and objects, run frames and then read the capture or
 * the counters. Other tests hand a small software renderer straight to the atlas, the render batch
 * or the text cache, so that sizes, cuts and copies can be checked without a scene.
 */
#include "platform/rendering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "platform/gradient.h"
#include "platform/log.h"
#include "platform/notice.h"
#include "platform/sdl/atlas_sprites.h"
#include "platform/sdl/atlas_svg.h"
#include "platform/sdl/render_line.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/video_module.h"
#include "platform/svg_size.h"
#include "support/engine_fixture.h"

namespace {

// Fills a square picture edge to edge with one colour, its viewBox equal to its pixel size.
// Sprites count a hundred pixels to the world unit, so the default makes a sprite one unit wide.
std::string squareSvg(const char* fill, int pixels = 100) {
  std::string p = std::to_string(pixels);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + p + "\" height=\"" + p + "\" viewBox=\"0 0 " + p + " " +
         p + "\"><rect x=\"0\" y=\"0\" width=\"" + p + "\" height=\"" + p + "\" fill=\"" + fill + "\"/></svg>";
}

// In the first case a stroke-width comes before the width, so a search for the bare word would
// read 3 instead of 52. The second has no width or height and takes the last two numbers of its
// viewBox. The third shows that width and height win over a viewBox, and that single quotes are
// read too.
TEST(SvgSize, ReadsTheRootElementsSize) {
  struct Case {
    const char* svg;
    eng::Vec2 size;
  } cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" width="52" height="26px">)", {52, 26}},
      {R"(<?xml version="1.0"?><svg viewBox="0 0 40 140" xmlns="http://www.w3.org/2000/svg">)", {40, 140}},
      {R"(<svg width='12.5' height='8' viewBox="0 0 1 1">)", {12.5f, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.svg);
    auto size = eng::svgPixelSize(c.svg);
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, c.size);
  }
  EXPECT_FALSE(eng::svgPixelSize("<html></html>"));
}

// Sizes no texture can have are refused, even where a viewBox would offer another.
TEST(SvgSize, ImpossibleSizesAreRefused) {
  // The cases with a sound 10 by 10 viewBox show that it does not stand in for a bad width. Where
  // the viewBox is the one source of a size, it is held to the same limits.
  for (const char* svg : {
           R"(<svg width="inf" height="10">)",
           R"(<svg width="10" height="nan">)",
           R"(<svg width="3e38" height="10" viewBox="0 0 10 10">)",
           R"(<svg width="1e-30" height="1e-30">)",
           R"(<svg width="0" height="10" viewBox="0 0 10 10">)",
           R"(<svg width="-5" height="10">)",
           R"(<svg width="16385" height="10">)",
           R"(<svg viewBox="0 0 inf 10">)",
           R"(<svg viewBox="0 0 1e-30 10">)",
           R"(<svg width="100%" height="100%" viewBox="0 0 3e38 3e38">)",
       }) {
    SCOPED_TRACE(svg);
    EXPECT_FALSE(eng::svgPixelSize(svg));
  }
}

// A frame is four pixel widths, top, right, bottom, left, that leave some of the
// picture inside; anything else is refused, and a picture without one has none.
TEST(SvgSize, ReadsTheFrameAPictureDeclares) {
  // The right and left of "0 60 0 40" add up to 60 + 40 = 100, the whole width, and the top and
  // bottom of "25 0 25 0" to 25 + 25 = 50, the whole height. Insets that just meet are refused, so
  // each sum has to stay below its side.
  struct Case {
    const char* frame;  // null: none declared
    // An empty value means the frame was refused, while a picture that declares none reads as zero
    // insets; a caller can tell the two apart.
    std::optional<eng::Insets> read;
  } cases[] = {
      {nullptr, eng::Insets{}},     {"16 34 20.5 2", eng::Insets{16, 34, 20.5f, 2}},
      {" 0,0,0,0 ", eng::Insets{}}, {"1 2 3", std::nullopt},
      {"1 2 3 4 5", std::nullopt},  {"1 -2 3 4", std::nullopt},
      {"a b c d", std::nullopt},    {"0 60 0 40", std::nullopt},  // nothing left across a 100-wide picture
      {"25 0 25 0", std::nullopt},                                // nor down a 50-high one
      {"nan 0 0 0", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame ? c.frame : "none");
    const std::string framed = c.frame ? std::string(" data-frame=\"") + c.frame + "\"" : "";
    EXPECT_EQ(eng::svgFrame("<svg width=\"100\" height=\"50\"" + framed + "></svg>"), c.read);
  }
  // These insets are well formed, but a picture of no width has no room for them.
  EXPECT_FALSE(eng::svgFrame(R"(<svg width="0" height="50" data-frame="1 1 1 1">)"));
}

// Restated at another size, the root keeps its picture units and its other
// attributes, and fills the new size whatever its proportions.
TEST(SvgSize, APictureRestatedAtAnotherSizeIsStretchedToIt) {
  struct Case {
    const char* svg;
    // The start of the viewBox expected in the result. The first picture has none, so one is made
    // from its own 52 by 26 pixels; the others keep theirs, even where, as with "1 1 5 5", it
    // differs from their width and height.
    const char* viewBox;
  } cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" width="52" height="26"><rect/></svg>)", "0 0 52"},
      {R"(<svg viewBox="0 0 40 140" preserveAspectRatio="xMidYMid meet" width="40" height="140"/>)", "0 0 40 140"},
      {R"(<svg height='8' width='12.5' viewBox="1 1 5 5">)", "1 1 5 5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.svg);
    const auto text = eng::stretchedSvg(c.svg, 300, 20);
    ASSERT_TRUE(text);
    EXPECT_EQ(eng::svgPixelSize(*text), (eng::Vec2{300, 20}));
    EXPECT_NE(text->find(std::string("viewBox=\"") + c.viewBox), std::string::npos) << *text;
    EXPECT_NE(text->find("preserveAspectRatio=\"none\""), std::string::npos);
    // The word stands in the second picture's own preserveAspectRatio. Left in beside the new
    // value it would give the root the same attribute twice, which XML does not allow.
    EXPECT_EQ(text->find("meet"), std::string::npos);
    // All three pictures begin with their root, so this makes sure that nothing is put in front of
    // it.
    EXPECT_EQ(text->find("<svg") == 0, std::string(c.svg).find("<svg") == 0);
  }
  EXPECT_NE(eng::stretchedSvg(cases[0].svg, 300, 20)->find(R"(stroke-width="3")"), std::string::npos);
  EXPECT_FALSE(eng::stretchedSvg("<html></html>", 10, 10));
}

// Writes three sprites of 100, 50 and 20 pixels, thus 1, 0.5 and 0.2 units wide, and offers
// helpers to fill a scene with them. The constructor installs no video: a test that looks at
// pixels calls offscreen() first, and one that just loads sprites can do without.
class RenderingTest : public EngineTest {
 protected:
  RenderingTest() {
    writeAsset("sprites/red.svg", squareSvg("#ff0000"));
    writeAsset("sprites/green.svg", squareSvg("#00ff00", 50));
    writeAsset("sprites/blue.svg", squareSvg("#0000ff", 20));
  }
  eng::Video& offscreen(int w, int h) {
    eng::VideoSettings s;
    s.offscreen = true;
    s.width = w;
    s.height = h;
    return eng::installVideo(engine(), s);
  }
  // Looks from z = -10 at sprites laid at z = 0. The orthographic size is half the height shown,
  // in units: 5 on a frame 100 pixels high shows ten units, so ten pixels to the unit, and the
  // width shown follows from the frame's proportions.
  eng::Camera& camera(float orthographicSize, eng::Color background = {0, 0, 0, 1}) {
    auto& obj = scene().createObject("Camera");
    obj.setLocalPosition({0, 0, -10});
    auto& c = obj.addComponent<eng::Camera>();
    c.orthographicSize = orthographicSize;
    c.background = background;
    return c;
  }
  // The path serves both as the object's name and as the resource key, which is the file's name
  // without folder or extension. Of two sprites that overlap, the one with the higher order is on
  // top.
  eng::SpriteRenderer& sprite(const char* path, eng::Vec3 at, int order = 0) {
    auto& obj = scene().createObject(path);
    obj.setLocalPosition(at);
    auto& r = obj.addComponent<eng::SpriteRenderer>();
    r.sprite = engine().resources().require<eng::Sprite>(path);
    r.sortingOrder = order;
    return r;
  }
};

// Ints rather than bytes, so that differences can be negative and a failed check prints numbers,
// not characters.
struct Rgba {
  int r, g, b, a;
};
// Rows are packed without padding, topmost first, four bytes to the pixel: in a frame 200 wide,
// pixel (2, 1) starts at byte (1 * 200 + 2) * 4 = 808. The coordinates are not checked, so callers
// keep them inside the frame.
Rgba pixelAt(const eng::Video::Capture& c, int x, int y) {
  const auto* p =
      &c.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(c.width) + static_cast<std::size_t>(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST_F(RenderingTest, ASpriteOfImpossibleSizeIsALoadErrorNamingItsFile) {
  writeAsset("sprites/huge.svg", R"(<svg width="3e38" height="10"></svg>)");
  try {
    engine().resources().require<eng::Sprite>("huge");
    // Reached when nothing was thrown; without it the test would pass on a successful load.
    ADD_FAILURE() << "loaded";
  } catch (const eng::LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("huge.svg"), std::string::npos) << e.what();
  }
}

TEST_F(RenderingTest, ASpritesFrameIsInWorldUnitsAndABadOneIsALoadErrorNamingItsFile) {
  writeAsset("sprites/board.svg", R"(<svg width="300" height="200" data-frame="40 30 20 10"></svg>)");
  // A hundred pixels make a unit here as well, and the order is kept: 40, 30, 20 and 10 become
  // 0.4, 0.3, 0.2 and 0.1.
  EXPECT_EQ(engine().resources().require<eng::Sprite>("board")->frame, (eng::Insets{0.4f, 0.3f, 0.2f, 0.1f}));
  writeAsset("sprites/badframe.svg", R"(<svg width="300" height="200" data-frame="40 30"></svg>)");
  try {
    engine().resources().require<eng::Sprite>("badframe");
    ADD_FAILURE() << "loaded";
  } catch (const eng::LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("badframe.svg"), std::string::npos) << e.what();
  }
}

// A notice the player must read is drawn over the game along the bottom, and only while it lasts.
TEST_F(RenderingTest, ANoticeBandsTheBottomOfTheScreenWhileItLasts) {
  auto& video = offscreen(200, 100);
  camera(5, {1, 1, 1, 1});
  auto& notice = engine().service<eng::Notice>();
  struct Case {
    // Seconds from now. Rather than wait for a notice to run out, the second case dates it twice
    // its showing time into the past, so that it is over before the next frame.
    float postedAt;
    bool shown;
  } cases[] = {{0, true}, {-2 * eng::Notice::kShownSeconds, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.postedAt);
    // The second post has to replace the first in spite of its earlier time, or the band of the
    // first case would still be showing.
    notice.post("Progress cannot be saved: disk full", engine().time().unscaledTime() + c.postedAt);
    frames(1);
    auto frame = video.capture();
    // The background is white, so a red below 128 two pixels from the lower left corner means that
    // a dark band reaches out to there.
    EXPECT_EQ(pixelAt(frame, 2, 98).r < 128, c.shown);
    EXPECT_EQ(pixelAt(frame, 2, 2).r, 255);  // the game above is left alone
  }
}

TEST_F(RenderingTest, SpriteSizeIsTheSvgsPixelsOverOneHundred) {
  auto s = engine().resources().require<eng::Sprite>("green");
  EXPECT_EQ(s->size, (eng::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(s->path, "green");
}

// A draw size of 2 by 1, scaled by two, is 4 by 2, and the quarter turn makes it 2 wide and 4
// high. Around (2, 1) that gives x from 1 to 3 and y from -1 to 3. Taking the sprite's own one
// unit square instead of the draw size would give 2 by 2.
TEST_F(RenderingTest, BoundsFollowTheTransformAndDrawSize) {
  auto& r = sprite("red", {2, 1});
  r.size = {2, 1};
  r.gameObject().setLocalScale({2, 2, 1});
  r.gameObject().setLocalRotation(90);
  eng::Rect b = r.bounds();
  EXPECT_NEAR(b.min.x, 1, 1e-5);
  EXPECT_NEAR(b.max.x, 3, 1e-5);
  EXPECT_NEAR(b.min.y, -1, 1e-5);
  EXPECT_NEAR(b.max.y, 3, 1e-5);
}

TEST_F(RenderingTest, SpritesLandOnTheExpectedPixels) {
  // 200x100 pixels showing 20x10 units: 10 pixels to the unit, the origin at the middle.
  auto& video = offscreen(200, 100);
  camera(5);
  auto& red = sprite("red", {3, 2});  // one unit square: x 125..135, y (up) 65..75
  auto& big = sprite("green", {-5, -2});
  big.gameObject().setLocalScale({4, 2, 1});  // 2x1 units: x 40..60, y (up) 25..35
  frames(1);
  auto frame = video.capture();
  ASSERT_EQ(frame.width, 200);
  ASSERT_EQ(frame.height, 100);
  // Apart from the middles, the probes sit a pixel or two to either side of an edge: x 134 is
  // within the red square that ends at 135, and 137 is past it. A small slip in scale or position
  // therefore shows, while soft edges do not matter.
  struct Probe {
    int x, yUp;
    int r, g, b;
  } probes[] = {
      {130, 70, 255, 0, 0}, {126, 66, 255, 0, 0}, {134, 74, 255, 0, 0}, {137, 70, 0, 0, 0}, {130, 77, 0, 0, 0},
      {50, 30, 0, 255, 0},  {41, 26, 0, 255, 0},  {58, 34, 0, 255, 0},  {38, 30, 0, 0, 0},  {50, 37, 0, 0, 0},
  };
  for (const auto& p : probes) {
    SCOPED_TRACE("pixel " + std::to_string(p.x) + "," + std::to_string(p.yUp));
    // The probes count y upwards like the world, the capture counts rows from the top: 70 up is
    // row 99 - 70 = 29.
    Rgba px = pixelAt(frame, p.x, 99 - p.yUp);
    EXPECT_NEAR(px.r, p.r, 2);
    EXPECT_NEAR(px.g, p.g, 2);
    EXPECT_NEAR(px.b, p.b, 2);
  }
  (void)red;
}

TEST_F(RenderingTest, TintFlipAndSortingOrderShowInTheFrame) {
  writeAsset("sprites/halves.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
    <rect x="0" y="0" width="100" height="100" fill="#ff0000"/><rect x="100" y="0" width="100" height="100" fill="#ffffff"/></svg>)");
  auto& video = offscreen(200, 100);
  camera(5);
  auto& top = sprite("halves", {0, 0}, 2);  // 2x1 units: x 90..110
  top.flipX = true;                         // white now on the left
  // The tint multiplies channel by channel: white (1, 1, 1) times (0, 0, 1) is blue, and red (1,
  // 0, 0) times (0, 0, 1) leaves nothing.
  top.color = {0, 0, 1, 1};                 // white becomes blue, red becomes black
  auto& under = sprite("green", {0, 0}, 1);
  under.size = {3, 3};  // x 85..115 around it
  frames(1);
  auto frame = video.capture();
  // Mirrored, the white half covers x 90..100 and the red half 100..110. So 94 is blue, 106 is
  // black, and 112 is past the picture, where the green sprite below it reaches on to 115.
  struct Probe {
    int x, r, g, b;
  } probes[] = {{94, 0, 0, 255}, {106, 0, 0, 0}, {112, 0, 255, 0}};
  for (const auto& p : probes) {
    SCOPED_TRACE("x " + std::to_string(p.x));
    Rgba px = pixelAt(frame, p.x, 50);
    EXPECT_NEAR(px.r, p.r, 2);
    EXPECT_NEAR(px.g, p.g, 2);
    EXPECT_NEAR(px.b, p.b, 2);
  }
}

TEST_F(RenderingTest, ALineIsDrawnInItsSolidColour) {
  auto& video = offscreen(200, 100);
  camera(5);
  auto& line = scene().createObject("Band").addComponent<eng::LineRenderer>();
  line.material = eng::Material{eng::kSolidColorShader, {1, 1, 0, 1}};
  // The count comes first, since it makes the points that SetPosition fills in. An index equal to
  // the count throws, as index 2 of two points does at the end.
  line.setPositionCount(2);
  line.SetPosition(0, {-5, 0});
  line.SetPosition(1, {5, 0});
  line.startWidth = line.endWidth = 1;
  frames(1);
  auto frame = video.capture();
  // The line runs from x 50 to 150 and, one unit thick, over rows 45 to 55. The probes are its
  // middle, a spot five rows above it and one ten columns past its end.
  Rgba on = pixelAt(frame, 100, 50), off = pixelAt(frame, 100, 40), past = pixelAt(frame, 160, 50);
  EXPECT_NEAR(on.r, 255, 2);
  EXPECT_NEAR(on.g, 255, 2);
  EXPECT_EQ(off.r, 0);
  EXPECT_EQ(past.r, 0);
  EXPECT_THROW(line.SetPosition(2, {}), std::out_of_range);
}

TEST_F(RenderingTest, HundredsOfSpritesTakeAHandfulOfDrawCalls) {
  auto& video = offscreen(320, 180);
  camera(5);
  const char* kinds[] = {"red", "green", "blue"};
  // Twenty columns by fifteen rows. The picture changes with i % 3 and the order with i % 5, so
  // each order holds all three pictures mixed; a batch that broke at each change of picture would
  // need far more than three calls.
  for (int i = 0; i < 300; ++i) {
    auto& r =
        sprite(kinds[i % 3], {static_cast<float>(i % 20) - 9.5f, static_cast<float>(i / 20) * 0.6f - 4.5f}, i % 5);
    r.gameObject().setLocalRotation(static_cast<float>(i * 7));
  }
  auto& line = scene().createObject("Line").addComponent<eng::LineRenderer>();
  line.points = {{-4, 0}, {0, 2}, {4, 0}};
  // Amid the sprites' orders 0 to 4. Breaking the batch around the line would alone make three
  // calls: what is below it, the line, and what is above.
  line.sortingOrder = 2;
  frames(1);
  EXPECT_GE(video.drawCalls(), 1);
  EXPECT_LE(video.drawCalls(), 3);
}

TEST_F(RenderingTest, SpritesAreDrawnAgainOnlyWhenShownMuchLarger) {
  auto& video = offscreen(200, 100);
  auto& cam = camera(5);
  sprite("red", {0, 0});
  sprite("green", {1, 1});
  frames(1);
  const int first = video.rasterizations();
  // One drawing for each picture, however often it is shown.
  EXPECT_EQ(first, 2);
  frames(3);
  // From 5 to 4.8 the scale goes from 10 to about 10.4 pixels a unit, some four percent, and no
  // drawing is due. From 5 to 1 it goes from 10 to 50, and both pictures are drawn once more.
  cam.orthographicSize = 4.8f;  // a little closer: what was drawn still serves
  frames(1);
  EXPECT_EQ(video.rasterizations(), first);
  cam.orthographicSize = 1;  // five times closer
  frames(1);
  EXPECT_EQ(video.rasterizations(), first + 2);
}

// A software renderer over a small surface, for the atlas alone.
struct SoftwareTarget {
  // Declared before the renderer that draws into it: members are destroyed in reverse order, so
  // the renderer goes while its surface still exists.
  eng::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888)};
  eng::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

TEST_F(RenderingTest, ALargePictureShowsAQuarterSizeStandInUntilItsFullDrawingArrives) {
  writeAsset("sprites/wide.svg", squareSvg("#ff0000", 800));  // too large to share a 1024 page
  const auto wide = engine().resources().require<eng::Sprite>("wide");
  const auto red = engine().resources().require<eng::Sprite>("red");
  SoftwareTarget target;
  for (bool quickFirst : {false, true}) {
    SCOPED_TRACE(quickFirst);
    eng::SpriteAtlas atlas(target.renderer.get(), engine().log(), 4096, quickFirst);
    // Requests are in shown pixels, 8 units * 100 = 800 a side here, while `have` counts pixels to
    // the unit, so pictures of different sizes can be compared by it. The references are read
    // again after later commits: the atlas has to update its entries in place.
    const auto& large = atlas.request(wide, wide->size * 100);
    const auto& small = atlas.request(red, red->size * 100);
    atlas.commit();
    ASSERT_GT(small.have, 0);
    EXPECT_FLOAT_EQ(large.have, quickFirst ? small.have / 4 : small.have);
    atlas.request(wide, wide->size * 100);
    atlas.request(red, red->size * 100);
    // The true makes commit wait for drawings under way. Without the wait the full drawing might
    // not have arrived when it is compared.
    atlas.commit(true);
    EXPECT_FLOAT_EQ(large.have, small.have);
    EXPECT_EQ(atlas.rasterizations(), quickFirst ? 3 : 2);
  }
}

TEST_F(RenderingTest, PicturesDrawnTogetherAreHandedBackInOrderUntilTheTakerStops) {
  auto file = [&](const char* name) { return engine().resources().require<eng::Sprite>(name)->file; };
  // Each request has its own width, so the widths collected tell which were handed over, even
  // though the red file is asked for twice.
  const std::vector<eng::SvgRequest> requests = {{file("red"), 10, 10},
                                                 {file("green"), 11, 11},
                                                 {assets() / "missing.svg", 12, 12},
                                                 {file("blue"), 13, 13},
                                                 {file("red"), 14, 14}};
  // None is the page's way, where threads are not to be had.
  for (unsigned workers : {0u, 8u}) {
    std::vector<int> widths;
    eng::rasterizeSvgs(
        requests,
        [&](std::size_t i, eng::SvgRaster r) {
          // Eight workers may finish in any order, yet results have to arrive in the order of the
          // requests and one at a time: the vector they are pushed into has no lock.
          EXPECT_EQ(i, widths.size());
          EXPECT_EQ(r.pixels == nullptr, i == 2);
          EXPECT_EQ(r.error.empty(), i != 2);
          widths.push_back(r.pixels ? r.pixels->w : 0);
          // A false ends the hand-over, so after index 3 the last request, 14 wide, does not
          // arrive. The missing file at index 2 comes with an error and no pixels, and does not
          // stop the rest.
          return i < 3;
        },
        workers);
    EXPECT_EQ(widths, (std::vector<int>{10, 11, 0, 13})) << workers;
  }
}

TEST_F(RenderingTest, PicturesDrawnBehindTheFramesComeBackUnlessWithdrawnFirst) {
  const auto red = engine().resources().require<eng::Sprite>("red")->file;
  // The id sets the side, 30 pixels for id 3, so a raster filed under the wrong id is found out by
  // its width.
  auto request = [&](std::uint64_t id) {
    const int side = static_cast<int>(id) * 10;
    return eng::SvgRequest{red, side, side};
  };
  for (unsigned workers : {0u, 2u}) {
    SCOPED_TRACE(workers);
    eng::BackgroundRasters background(workers);
    for (std::uint64_t id = 1; id <= 4; ++id) background.submit(id, request(id));
    // Without threads nothing starts before a collect, so the last is surely still waiting.
    EXPECT_TRUE(background.withdraw(4) || workers > 0);
    std::map<std::uint64_t, eng::SvgRaster> drawn;
    if (workers == 0) {
      // Without threads a collect that does not wait draws a single picture, the oldest, so the
      // backlog is worked off one call at a time.
      auto one = background.collect(false);
      ASSERT_EQ(one.size(), 1u);
      EXPECT_EQ(one.front().first, 1u);
      drawn.insert(std::move(one.front()));
    }
    for (auto& done : background.collect(true)) drawn.insert(std::move(done));
    // With threads the fourth may have been drawn before it could be withdrawn. It is dropped here
    // either way, which leaves ids 1 to 3 to check.
    drawn.erase(4);
    ASSERT_EQ(drawn.size(), 3u);
    for (auto& [id, raster] : drawn) {
      ASSERT_TRUE(raster.pixels) << id;
      EXPECT_EQ(raster.pixels->w, eng::rasterizeSvg(request(id)).pixels->w) << id;
    }
    // Results are handed out once; a second collect finds nothing left.
    EXPECT_TRUE(background.collect(true).empty());
  }
}

TEST_F(RenderingTest, GradientsBlendTheirStopsAcrossTheirArea) {
  auto& video = offscreen(100, 100);
  camera(5);  // ten units across: ten pixels a unit
  auto& sky = scene().createObject("Sky").addComponent<eng::GradientRenderer>();
  sky.size = {10, 10};
  // Without `radial` the stops run downwards, from 0 at the top edge to 1 at the bottom.
  sky.stops = {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}};
  auto& sun = scene().createObject("Sun").addComponent<eng::GradientRenderer>();
  sun.gameObject().setLocalPosition({2.5f, 0, 0});
  sun.radial = true;
  sun.size = {4, 4};
  // Stop 0 is the centre and stop 1 the rim. The disc is centred at x 50 + 25 = 75 with a radius
  // of 20 pixels, so x 85 is halfway out: green at half alpha over (128, 0, 128) gives (64, 128,
  // 64). At x 98, 23 pixels out, the sky alone is seen.
  sun.stops = {{0, {0, 1, 0, 1}}, {1, {0, 1, 0, 0}}};
  sun.sortingOrder = 1;
  frames(1);
  const auto c = video.capture();
  struct Case {
    const char* where;
    int x, y;
    Rgba near;
  } cases[] = {
      {"top edge", 20, 1, {250, 0, 5, 255}},        {"middle", 20, 50, {128, 0, 128, 255}},
      {"bottom edge", 20, 98, {5, 0, 250, 255}},    {"disc centre", 75, 50, {0, 255, 0, 255}},
      {"halfway out", 85, 50, {64, 128, 64, 255}},  // half of the green over the middle purple
      {"past the rim", 98, 50, {128, 0, 128, 255}},
  };
  for (const Case& k : cases) {
    const Rgba p = pixelAt(c, k.x, k.y);
    EXPECT_NEAR(p.r, k.near.r, 12) << k.where;
    EXPECT_NEAR(p.g, k.near.g, 12) << k.where;
    EXPECT_NEAR(p.b, k.near.b, 12) << k.where;
  }
}

// Opaque stops that leave the ends of their run uncovered leave them clear.
TEST_F(RenderingTest, AGradientIsClearBeyondItsStops) {
  auto& video = offscreen(100, 100);
  camera(5, {0, 0, 0, 1});
  for (bool radial : {false, true}) {
    SCOPED_TRACE(radial);
    auto& band = scene().createObject("Band").addComponent<eng::GradientRenderer>();
    band.radial = radial;
    band.size = {10, 10};
    // As a band this covers rows 25 to 75, so 50 is within and 5 and 95 are clear. As a disc with
    // a radius of 50 pixels it is a ring, which crosses the column below the centre at about rows
    // 62 to 87: 70 is within, 52 is inside its hole, and 97 is beyond it.
    band.stops = {{0.25f, {1, 0, 0, 1}}, {0.75f, {1, 0, 0, 1}}};
    frames(1);
    const auto c = video.capture();
    EXPECT_GT(pixelAt(c, 50, radial ? 70 : 50).r, 240);  // within the stops
    EXPECT_LT(pixelAt(c, 50, radial ? 52 : 5).r, 16);    // before the first
    EXPECT_LT(pixelAt(c, 50, radial ? 97 : 95).r, 16);   // past the last
    // Both passes share the scene, and the first band would show through the clear parts of the
    // second.
    band.gameObject().setActive(false);
  }
}

// More looks than are kept between frames, all in one frame: each is drawn from its own picture.
TEST_F(RenderingTest, ManyGradientsInOneFrameEachShowTheirOwnColour) {
  auto& video = offscreen(240, 20);
  camera(1);  // two units tall: ten pixels a unit, 24 units across
  constexpr int kLooks = 24;
  for (int i = 0; i < kLooks; ++i) {
    auto& g = scene().createObject("Band").addComponent<eng::GradientRenderer>();
    // Centres run from -11.5 to 11.5 units, so look i fills the ten columns from i * 10, and i *
    // 10 + 5 is in its middle.
    g.gameObject().setLocalPosition({static_cast<float>(i) - 11.5f, 0, 0});
    g.size = {1, 2};
    // Red rises and blue falls by 255 / 24, over ten levels, from one look to the next. That is
    // well beyond the tolerance of 2, so a band drawn from its neighbour's picture is caught.
    const eng::Color c{static_cast<float>(i) / kLooks, 0.5f, 1 - static_cast<float>(i) / kLooks, 1};
    g.stops = {{0, c}, {1, c}};
  }
  frames(2);
  const auto capture = video.capture();
  for (int i = 0; i < kLooks; ++i) {
    const Rgba p = pixelAt(capture, i * 10 + 5, 10);
    EXPECT_NEAR(p.r, 255 * i / kLooks, 2) << i;
    EXPECT_NEAR(p.b, 255 - 255 * i / kLooks, 2) << i;
  }
}

// Only the part of a picture with anything to see is kept; it is drawn where it
// lies in the picture, mirrored with it.
TEST_F(RenderingTest, APictureKeepsOnlyItsSeenPartAndDrawsItInPlace) {
  writeAsset("sprites/corner.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                   R"(<rect x="60" y="20" width="30" height="20" fill="#ff0000"/></svg>)");
  auto& video = offscreen(100, 100);
  camera(0.5f);  // one unit tall: the picture fills the frame
  auto& corner = sprite("corner", {0, 0, 0});
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored);
    corner.flipX = mirrored;
    frames(1);
    const auto c = video.capture();
    // In a mirrored picture column x lies at 99 - x, so 61 is looked up at 38 and the same probes
    // serve both passes.
    auto red = [&](int x, int y) { return pixelAt(c, mirrored ? 99 - x : x, y).r > 200; };
    // The rectangle covers x 60..90 and y 20..40. Two probes lie just inside opposite corners, the
    // other four two pixels beyond each side.
    EXPECT_TRUE(red(61, 21));
    EXPECT_TRUE(red(88, 38));
    EXPECT_FALSE(red(58, 30));
    EXPECT_FALSE(red(92, 30));
    EXPECT_FALSE(red(75, 18));
    EXPECT_FALSE(red(75, 42));
  }
  SoftwareTarget target;
  eng::SpriteAtlas atlas(target.renderer.get(), engine().log(), 4096);
  const auto& entry = atlas.request(corner.sprite, {100, 100});
  atlas.commit();  // drawn at the next step up from 100 pixels a side: the rectangle and its soft edge
  EXPECT_GE(entry.spot.rect.w, 30);
  EXPECT_LE(entry.spot.rect.w, 36);
  EXPECT_GE(entry.spot.rect.h, 20);
  EXPECT_LE(entry.spot.rect.h, 24);
}

TEST_F(RenderingTest, ScreenSizeComesFromTheDisplay) {
  EXPECT_EQ(eng::screenSize(engine()), (eng::Vec2{1280, 720}));
  // Until a video is installed the engine reports 1280 by 720. Installing one changes the answer
  // at once, before a frame has run.
  offscreen(300, 200);
  EXPECT_EQ(eng::screenSize(engine()), (eng::Vec2{300, 200}));
}

TEST_F(RenderingTest, AtlasForTheSoftwareRendererDrawsLargePicturesAtTheirShownSize) {
  writeAsset("sprites/wide.svg", squareSvg("#ff0000", 800));  // too large to share a 1024 page
  const auto wide = engine().resources().require<eng::Sprite>("wide");
  const auto red = engine().resources().require<eng::Sprite>("red");
  SoftwareTarget target;
  eng::SpriteAtlas atlas(target.renderer.get(), engine().log(), 4096, false, true);
  auto frame = [&](float pixelsPerUnit, bool settled) {
    atlas.request(wide, wide->size * pixelsPerUnit);
    atlas.request(red, red->size * pixelsPerUnit);
    atlas.commit(settled);
  };
  const auto& large = atlas.request(wide, wide->size * 100.7f);
  const auto& small = atlas.request(red, red->size * 100.7f);
  atlas.commit();
  EXPECT_FLOAT_EQ(large.have, 100.7f);
  EXPECT_GT(small.have, 100.7f);  // small ones keep their steps, sharing a page
  // Eight units make 805.6 pixels at a scale of 100.7 and 806 at 100.75; both round to 806.
  frame(100.75f, false);          // the same whole pixels: nothing to draw
  EXPECT_EQ(atlas.rasterizations(), 2);
  // The size differs at each commit, and as long as it does no new drawing is begun, even though
  // these commits wait for whatever is under way.
  for (float zoom = 101; zoom < 104; zoom += 0.5f) frame(zoom, true);  // zooming: the drawing it has serves
  EXPECT_FLOAT_EQ(large.have, 100.7f);
  EXPECT_EQ(atlas.rasterizations(), 2);
  for (int held = 0; held < 10; ++held) frame(104, false);  // the zoom held: drawn anew behind
  // Once the size has held for some commits a new drawing is put in hand and `coming` gives its
  // scale. The waiting commit below turns it into `have`. The small picture's step still serves at
  // 104, so this adds one drawing, not two.
  EXPECT_FLOAT_EQ(large.coming, 104);
  frame(104, true);
  EXPECT_FLOAT_EQ(large.have, 104);
  EXPECT_EQ(atlas.rasterizations(), 3);
  // Shown out of its proportions, it is drawn stretched to them.
  eng::SpriteAtlas stretching(target.renderer.get(), engine().log(), 4096, false, true);
  // The picture is square, yet it gets 900 by 620 pixels: each side is rounded by itself, 620.4 to
  // 620, and not derived from the other.
  const auto& squeezed = stretching.request(wide, {900, 620.4f});
  stretching.commit();
  EXPECT_EQ(squeezed.spot.rect.w, 900);
  EXPECT_EQ(squeezed.spot.rect.h, 620);
}

TEST_F(RenderingTest, ALargePictureOutOfSightGivesItsPageBack) {
  writeAsset("sprites/wide.svg", squareSvg("#ff0000", 800));  // too large to share a 1024 page
  const auto wide = engine().resources().require<eng::Sprite>("wide");
  const auto red = engine().resources().require<eng::Sprite>("red");
  SoftwareTarget target;
  eng::SpriteAtlas atlas(target.renderer.get(), engine().log(), 4096);
  const auto& large = atlas.request(wide, wide->size * 100);
  const auto& small = atlas.request(red, red->size * 100);
  atlas.commit();
  // Sixty commits in which the wide picture is not asked for are enough for it to be dropped. Its
  // entry stays, with a `have` of zero for no drawing, so the reference can still be read.
  for (int frame = 0; frame < 60; ++frame) {
    atlas.request(red, red->size * 100);
    atlas.commit();
  }
  EXPECT_EQ(large.have, 0);  // gone, while the small one that shares a page stays
  EXPECT_GT(small.have, 0);
  for (int frame = 0; frame < 3; ++frame) {  // back in sight, it is drawn once and kept while shown
    atlas.request(wide, wide->size * 100);
    atlas.commit();
  }
  EXPECT_GT(large.have, 0);
  // Two drawings at first and one on the return; the three frames back in sight share that one.
  EXPECT_EQ(atlas.rasterizations(), 3);
}

// A 4x2 picture of distinct pixels copied by the software renderer onto an 8x4 frame.
TEST(RenderBatchCopies, UprightPicturesAreCopiedPixelForPixelAndCutAtTheEdges) {
  eng::SurfacePtr frame{SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888)};
  eng::RendererPtr renderer{SDL_CreateSoftwareRenderer(frame.get())};
  eng::SurfacePtr picture{SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888)};
  // Red tells the column, 40 to 160, and green the row, 0 or 100, so each of the eight pixels has
  // a colour of its own and a shift or a swap shows. They are opaque, so blending leaves them
  // unchanged.
  auto colour = [](int x, int y) { return 0xff000000u | static_cast<Uint32>(40 * (x + 1)) << 16 | (100u * y) << 8; };
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) static_cast<Uint32*>(picture->pixels)[y * 4 + x] = colour(x, y);
  eng::TexturePtr texture{SDL_CreateTextureFromSurface(renderer.get(), picture.get())};
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  struct Case {
    const char* what;
    // The quad's edges in pixels. The second case is 3.8 by 2.1 pixels, and is still copied as the
    // whole 4 by 2 picture from (2, 1).
    float left, top, right, bottom;
    bool flipped;
    int atX, atY, fromColumn;  // where the picture lands and its first column shown
    int columns;               // of the picture, shown across the quad's four pixels
  } cases[] = {
      {"at its size", 2, 1, 6, 3, false, 2, 1, 0, 4},
      {"within a pixel of it", 2.3f, 1.2f, 6.1f, 3.3f, false, 2, 1, 0, 4},
      {"half off the left edge", -2, 0, 2, 2, false, 0, 0, 2, 4},
      {"mirrored", 2, 1, 6, 3, true, 2, 1, 0, 4},
      {"two columns over four pixels: stretched", 2, 1, 6, 3, false, 2, 1, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SDL_FillRect(frame.get(), nullptr, 0);
    eng::RenderBatch batch;
    batch.setScreen({8, 4});
    batch.setCopyUpright(true);
    eng::TexturePatch patch{texture.get(), 0, 0, static_cast<float>(c.columns) / 4, 1};
    // Swapping the texture's ends mirrors the picture, while the corners stay where they are.
    if (c.flipped) std::swap(patch.u0, patch.u1);
    const SDL_FPoint corners[4] = {{c.left, c.top}, {c.right, c.top}, {c.right, c.bottom}, {c.left, c.bottom}};
    batch.quad(patch, corners, {255, 255, 255, 255});
    batch.draw(renderer.get());
    EXPECT_EQ(batch.drawCalls(), 1);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x) {
        // Stretched, x 2 to 5 gives (x - 2) * 2 / 4 = 0, 0, 1, 1, each column twice. Half off the
        // left, x 0 gives 0 + 2, the third column, and x 2 gives 4, which is past the picture.
        const int column = (x - c.atX) * c.columns / 4 + c.fromColumn, row = y - c.atY;
        const bool inside = x >= c.atX && row >= 0 && row < 2 && column < c.columns;
        const Uint32 want = inside ? colour(c.flipped ? 3 - column : column, row) : 0xff000000u;
        // The frame was cleared to zero, alpha included, so alpha is set to full before comparing
        // and colour alone counts.
        EXPECT_EQ(static_cast<Uint32*>(frame->pixels)[y * 8 + x] | 0xff000000u, want) << x << "," << y;
      }
  }
}

// The backdrop is drawn small and stretched over the whole frame, edge to edge,
// under what follows it at full size; where no small one can be made (no
// palette textures), it is drawn scaled up in its place.
TEST(RenderBatchCopies, ASmallBackdropCoversTheFrameUnderWhatFollows) {
  for (Uint32 layout : {Uint32{SDL_PIXELFORMAT_ARGB8888}, Uint32{SDL_PIXELFORMAT_INDEX8}}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(layout));
    // 37 is a prime, so no smaller whole width divides it evenly, and a backdrop rounded the wrong
    // way would leave a column at the edge uncovered.
    eng::SurfacePtr frame{SDL_CreateRGBSurfaceWithFormat(0, 37, 22, 32, SDL_PIXELFORMAT_ARGB8888)};
    eng::RendererPtr renderer{SDL_CreateSoftwareRenderer(frame.get())};
    auto solid = [&](Uint32 argb) {
      eng::SurfacePtr pixels{SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888)};
      SDL_FillRect(pixels.get(), nullptr, argb);
      // The texture has its own copy of the pixels, so the surface can go when this returns.
      return eng::TexturePtr{SDL_CreateTextureFromSurface(renderer.get(), pixels.get())};
    };
    const auto sky = solid(0xff3060c0), block = solid(0xffe0a020);
    eng::RenderBatch batch;
    batch.setScreen({37, 22});
    batch.setCopyUpright(true);
    batch.setSmallBackdrop(layout);
    auto quad = [&](SDL_Texture* t, float l, float top, float r, float bottom) {
      const SDL_FPoint corners[4] = {{l, top}, {r, top}, {r, bottom}, {l, bottom}};
      batch.quad({t, 0, 0, 1, 1}, corners, {255, 255, 255, 255});
    };
    batch.beginBackdrop({0, 0, 0, 255});
    // Quads added between beginBackdrop and endBackdrop make up the backdrop. This one overhangs
    // the frame on all sides, -5 to 50 over a width of 37 and -5 to 30 over a height of 22.
    quad(sky.get(), -5, -5, 50, 30);
    batch.endBackdrop();
    // Added after the backdrop is closed, so it keeps full size: exactly x 10 to 13 and y 5 to 8,
    // with no blur from the stretching.
    quad(block.get(), 10, 5, 14, 9);
    batch.draw(renderer.get());
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 37; ++x) {
        const bool onBlock = x >= 10 && x < 14 && y >= 5 && y < 9;
        EXPECT_EQ(static_cast<Uint32*>(frame->pixels)[y * 37 + x] | 0xff000000u, onBlock ? 0xffe0a020u : 0xff3060c0u)
            << x << "," << y;
      }
  }
}

// A turned picture of four coloured quarters on the software renderer, which
// reads far outside the texture across a large enough triangle: cut, it is drawn
// whole, each quarter where it belongs, in one call.
TEST(RenderBatchCopies, ALargeTurnedPictureIsCutIntoPiecesTheSoftwareRendererDraws) {
  constexpr int kFrame = 1400;
  eng::SurfacePtr frame{SDL_CreateRGBSurfaceWithFormat(0, kFrame, kFrame, 32, SDL_PIXELFORMAT_ARGB8888)};
  eng::RendererPtr renderer{SDL_CreateSoftwareRenderer(frame.get())};
  const Uint32 quarters[2][2] = {{0xffd02020u, 0xff20d020u}, {0xff2020d0u, 0xffd0d020u}};  // [down][across]
  struct Case {
    const char* what;
    int texels;
    // The first and last cases have the same texture, so it is the shown size that calls for the
    // cut. At 1300 the turned corners reach about 650 * 1.366 = 888 pixels from the centre, past
    // the frame's 700, while the points checked below stay inside.
    float side;  // shown, in pixels
    bool cut;
  } cases[] = {{"small: left whole", 256, 300, false},
               {"as large as drawn", 1024, 1000, true},
               {"small texture stretched large", 256, 1300, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::SurfacePtr picture{SDL_CreateRGBSurfaceWithFormat(0, c.texels, c.texels, 32, SDL_PIXELFORMAT_ARGB8888)};
    const int half = c.texels / 2;
    for (int down = 0; down < 2; ++down)
      for (int across = 0; across < 2; ++across) {
        const SDL_Rect quarter{across * half, down * half, half, half};
        SDL_FillRect(picture.get(), &quarter, quarters[down][across]);
      }
    eng::TexturePtr texture{SDL_CreateTextureFromSurface(renderer.get(), picture.get())};
    SDL_FillRect(frame.get(), nullptr, 0);
    eng::RenderBatch batch;
    batch.setScreen({kFrame, kFrame});
    batch.setCutLargeTriangles(true);
    // Turned 30 degrees about the frame's centre; `along` and `across` are its sides' directions.
    const eng::Vec2 centre{kFrame / 2.0f, kFrame / 2.0f}, along{0.866f, 0.5f}, across{-0.5f, 0.866f};
    // Maps picture coordinates from 0 to 1 onto the frame, (0.5, 0.5) being its centre at (700,
    // 700). With a side of 1000, (0.25, 0.25) goes 250 back along both directions and lands at
    // (608.5, 358.5).
    auto at = [&](float u, float v) { return centre + along * ((u - 0.5f) * c.side) + across * ((v - 0.5f) * c.side); };
    auto point = [&](float u, float v) { return SDL_FPoint{at(u, v).x, at(u, v).y}; };
    const SDL_FPoint corners[4] = {point(0, 0), point(1, 0), point(1, 1), point(0, 1)};
    batch.quad({texture.get(), 0, 0, 1, 1}, corners, {255, 255, 255, 255});
    // A quad left whole has four vertices, so more of them mean that it was cut.
    EXPECT_EQ(batch.vertices().size() > 4, c.cut);
    batch.draw(renderer.get());
    EXPECT_EQ(batch.drawCalls(), 1);
    for (int down = 0; down < 2; ++down)
      for (int acrossQuarter = 0; acrossQuarter < 2; ++acrossQuarter) {
        const eng::Vec2 p =
            at(0.25f + 0.5f * static_cast<float>(acrossQuarter), 0.25f + 0.5f * static_cast<float>(down));
        const Uint32 shown =
            static_cast<Uint32*>(frame->pixels)[static_cast<int>(p.y) * kFrame + static_cast<int>(p.x)];
        EXPECT_EQ(shown | 0xff000000u, quarters[down][acrossQuarter]) << acrossQuarter << "," << down;
      }
  }
}

// Text too large for its box is drawn at the largest size that fits, but never
// below half its own; text asked for without a box is never made smaller.
TEST(TextFitting, TextTooLargeForItsBoxIsDrawnSmallerDownToHalfItsSize) {
  eng::SurfacePtr frame{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
  eng::RendererPtr renderer{SDL_CreateSoftwareRenderer(frame.get())};
  eng::Log quiet(eng::Log::Echo::silent);
  eng::TextCache cache(renderer.get(), quiet);
  const auto center = eng::TextCache::Align::center;
  // A wrap of 0 sets no limit on the width. The boxes below are derived from what this font
  // measures, so the cases hold whatever font is found.
  const auto* line = cache.get("Unbreakable", 40, 0, center);
  const auto* lines = cache.get("One\nTwo\nThree", 40, 0, center);
  ASSERT_TRUE(line && lines) << "no font";
  const int lineW = line->width, lineH = line->height, linesH = lines->height;
  struct Case {
    const char* what;
    const char* text;
    // Two thirds of the height asks for about two thirds of 40, near 27, and four fifths of the
    // width for about 32; both are above the floor of 20. A box of 5 by 5 cannot be met, so the
    // floor itself comes back, marked as not fitting.
    int wrap, maxHeight;
    bool smaller, fits;
  } cases[] = {
      {"room to spare", "Unbreakable", 2 * lineW, 2 * lineH, false, true},
      {"lines too high", "One\nTwo\nThree", 2 * lineW, linesH * 2 / 3, true, true},
      {"a word too wide", "Unbreakable", lineW * 4 / 5, 3 * lineH, true, true},  // broken, it would fit
      {"no room at all", "Unbreakable", 5, 5, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto* r = cache.fitted(c.text, 40, c.wrap, c.maxHeight, center);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->fits, c.fits);
    if (!c.smaller) {
      EXPECT_EQ(r->drawnSize, 40);
      continue;
    }
    if (!c.fits) {
      EXPECT_EQ(r->drawnSize, 20);
      continue;
    }
    // Each line of these texts is one word: unwrapped, it shows the widest.
    EXPECT_LT(r->drawnSize, 40);
    EXPECT_LE(cache.get(c.text, r->drawnSize, 0, center)->width, c.wrap);
    EXPECT_LE(r->height, c.maxHeight);
    const auto* larger = cache.get(c.text, r->drawnSize + 1, c.wrap, center);  // the largest that fits
    // Measured without a wrap, because wrapping could break a word that is too wide and hide that
    // it does not fit.
    const auto* wider = cache.get(c.text, r->drawnSize + 1, 0, center);
    EXPECT_TRUE(wider->width > c.wrap || larger->height > c.maxHeight) << r->drawnSize;
    EXPECT_GT(r->ink.w, 0);
    EXPECT_LE(r->ink.x + r->ink.w, r->width);
    EXPECT_LE(r->ink.y + r->ink.h, r->height);
  }
  // A wrap of 5 pixels is far too narrow, yet get() keeps the size asked for; making text smaller
  // is left to fitted().
  EXPECT_EQ(cache.get("Unbreakable", 40, 5, center)->drawnSize, 40);
}

TEST(LineGeometry, EdgesAndEndsFadeOutForSmoothLinesAtAnyZoom) {
  eng::RenderBatch batch;
  const eng::Vec2 points[] = {{10, 50}, {110, 50}};
  eng::addLine(batch, eng::TexturePatch{}, points, 10, 10, {200, 100, 50, 255});
  float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
  float solidTop = 1e9f, solidBottom = -1e9f;
  for (const SDL_Vertex& v : batch.vertices()) {
    top = std::min(top, v.position.y);
    bottom = std::max(bottom, v.position.y);
    left = std::min(left, v.position.x);
    right = std::max(right, v.position.x);
    // Clear vertices form the fringe and are counted in the outer extremes alone. The others are
    // the solid core, and have full alpha with nothing in between.
    if (v.color.a == 0) continue;
    EXPECT_EQ(v.color.a, 255);
    solidTop = std::min(solidTop, v.position.y);
    solidBottom = std::max(solidBottom, v.position.y);
    EXPECT_GE(v.position.x, 10);  // solid only between the ends
    EXPECT_LE(v.position.x, 110);
  }
  // The line lies at y 50 and is 10 wide, so its core runs from 45 to 55; the fringe is added
  // outside and takes nothing from the width.
  EXPECT_FLOAT_EQ(solidTop, 45);  // the full width is solid
  EXPECT_FLOAT_EQ(solidBottom, 55);
  EXPECT_LT(top, solidTop);  // and a clear fringe lies beyond every edge
  EXPECT_GT(bottom, solidBottom);
  EXPECT_LT(left, 10);
  EXPECT_GT(right, 110);
}

}  // namespace
