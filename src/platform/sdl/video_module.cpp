/*
 * Draws the world, the widgets and any notice to a window or an offscreen surface at the end of
 * each wanted frame. beginFrame fixes the pixel size that the frame is laid out for; endFrame
 * draws, saves a pending screenshot, presents, and paces the software renderer. Within a frame,
 * sprites are first collected into the atlas, then committed, and then emitted into one batch. The
 * state lives in Impl, which keeps SDL's types out of the header.
 */
#include "platform/sdl/video_module.h"

#include <SDL.h>

#include <algorithm>

#include "platform/log.h"
#include "platform/notice.h"
#include "platform/sdl/atlas_sprites.h"
#include "platform/sdl/render_batch.h"
#include "platform/sdl/render_widgets.h"
#include "platform/sdl/render_world.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/video_screenshot.h"
#include "platform/sdl/video_target.h"
#include "platform/target.h"

namespace eng {
namespace {
// Behind the world when no camera clears the frame.
constexpr Color kNoCameraBackground{0.08f, 0.08f, 0.1f, 1};
}  // namespace

// Member order matters: software is read from target and passed to atlas, and everything that
// holds textures is declared after target, so it is destroyed before the renderer.
struct Video::Impl {
  Impl(Engine& e, const VideoSettings& s)
      : engine(e),
        settings(s),
        target(openVideoTarget(s)),
        software(isSoftwareRenderer(target.renderer.get())),
        // A window opens on stand-ins for its largest pictures; frames kept as files
        // and offscreen frames always show them whole.
        atlas(target.renderer.get(), e.log(), target.maxTextureSize, !s.offscreen, software),
        text(target.renderer.get(), e.log()),
        world(target.renderer.get()),
        size(outputSize(target.renderer.get())) {
    batch.setCopyUpright(software);
    batch.setCutLargeTriangles(software);
    // Frames kept as files and offscreen ones draw every pixel of the backdrop.
    if (!software || !target.window) return;
    batch.setSmallBackdrop(SDL_GetWindowPixelFormat(target.window.get()));
    // The browser holds the page's frames to the display's rate itself.
    if (!kWaitsAllowed) return;
    SDL_DisplayMode mode{};
    // The index is negative on failure; the first display is used then.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(target.window.get()));
    const int hertz = SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    // Ticks of the performance counter per refresh: at 1,000,000,000 ticks a second and 60 Hz,
    // 16,666,666. It stays 0 for the cases that returned above, which turns waitForRefresh off.
    refreshTicks = SDL_GetPerformanceFrequency() / static_cast<std::uint64_t>(hertz);
  }

  // A window draws every frame; offscreen with drawEveryFrame off, only a pending screenshot
  // causes drawing.
  bool wanted() const { return !settings.offscreen || settings.drawEveryFrame || !screenshot.empty(); }
  void draw();
  void waitForRefresh();
  void drawNotice();

  Engine& engine;
  VideoSettings settings;
  VideoTarget target;
  bool software;  // SDL's own renderer, drawing on the processor
  SpriteAtlas atlas;
  TextCache text;
  RenderBatch batch;
  WorldRenderer world;
  WidgetRenderer widgets;
  Vec2 size;
  int drawCalls = 0;
  std::filesystem::path screenshot;
  bool screenshotFailed = false;
  bool shown = false;
  // SDL's software renderer shows a window's frame at once, with no wait for the
  // display; it is held back here to the display's rate instead, as a waiting
  // renderer would be, rather than drawing frames nobody sees.
  std::uint64_t refreshTicks = 0;
  std::uint64_t lastShown = 0;
};

void Video::Impl::waitForRefresh() {
  if (refreshTicks == 0) return;
  const std::uint64_t due = lastShown + refreshTicks, now = SDL_GetPerformanceCounter();
  // The first frame has nothing to wait for. With 16.6 ms between refreshes and 10 ms gone, the
  // remaining 6.6 ms are cut to a delay of 6.
  if (lastShown != 0 && now < due) SDL_Delay(static_cast<Uint32>((due - now) * 1000 / SDL_GetPerformanceFrequency()));
  // Taken from the clock after the wait, not from due, so a late frame is not followed by a rush
  // to catch up.
  lastShown = SDL_GetPerformanceCounter();
}

void Video::Impl::draw() {
  SDL_Renderer* r = target.renderer.get();
  Camera* camera = Camera::main(engine);
  SDL_Color bg = toSdl(camera ? camera->background : kNoCameraBackground);
  SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(r);

  batch.clear();
  batch.setScreen(size);
  Scene& scene = engine.scene();
  CameraView view = camera ? camera->view() : CameraView{};
  // Without a camera the world is left out, but the widgets are still drawn over the plain
  // background.
  if (camera) world.collect(scene, view, atlas);
  widgets.collect(scene, size, atlas);
  // Both collects must come before this, since they ask the atlas for sprites, and both emits
  // after it.
  atlas.commit(!screenshot.empty());
  if (camera) world.emit(batch, atlas, view, bg);
  widgets.emit(batch, atlas, text, size);
  batch.draw(r);
  drawCalls = batch.drawCalls();
  // Drawn straight to the renderer after the batch, so it lies on top and is not counted in
  // drawCalls.
  drawNotice();
  // Last, because it may erase entries whose textures were used above.
  text.endFrame();
}

// Along the bottom, white on a dark band, over whatever the game draws.
void Video::Impl::drawNotice() {
  const std::string_view notice = engine.service<Notice>().current(engine.time().unscaledTime());
  if (notice.empty()) return;
  // At 720 pixels high the text is 25 pixels and the margin 12; below 336 the minimum of 12 takes
  // over.
  const int pixels = std::max(12, static_cast<int>(size.y / 28));
  const int margin = pixels / 2;
  // The wrap width is kept at 1 or more because 0 would turn wrapping off.
  const auto* line = text.get(std::string(notice), pixels, std::max(1, static_cast<int>(size.x) - 2 * margin),
                              TextCache::Align::center);
  if (!line) return;
  SDL_Renderer* r = target.renderer.get();
  const int bandHeight = line->height + 2 * margin;
  const SDL_Rect band{0, static_cast<int>(size.y) - bandHeight, static_cast<int>(size.x), bandHeight};
  // Without blending, the band's alpha of 200 would have no effect and it would be solid black.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 200);
  SDL_RenderFillRect(r, &band);
  const SDL_Rect at{(static_cast<int>(size.x) - line->width) / 2, band.y + margin, line->width, line->height};
  SDL_RenderCopy(r, line->texture.get(), nullptr, &at);
}

Video::Video(Engine& engine, const VideoSettings& settings) : impl_(std::make_unique<Impl>(engine, settings)) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(impl_->target.renderer.get(), &info);
  engine.log().line(std::string("video: ") + (info.name ? info.name : "?") + " renderer, " +
                    std::to_string(static_cast<int>(impl_->size.x)) + "x" +
                    std::to_string(static_cast<int>(impl_->size.y)) + " pixels" +
                    (settings.offscreen ? " offscreen" : ""));
}
Video::~Video() = default;

Vec2 Video::pixelSize() const { return impl_->size; }
int Video::drawCalls() const { return impl_->drawCalls; }
SDL_Window* Video::window() const { return impl_->target.window.get(); }
int Video::rasterizations() const { return impl_->atlas.rasterizations(); }

// One request is held at a time: a second before the next drawn frame replaces the first, and an
// empty path means none.
void Video::requestScreenshot(std::filesystem::path file) { impl_->screenshot = std::move(file); }

bool Video::screenshotFailed() const { return impl_->screenshotFailed; }

// Failure gives an empty Capture with zero size, which savePng reports as there being no frame.
Video::Capture Video::capture() const {
  Capture c;
  SDL_Renderer* r = impl_->target.renderer.get();
  if (SDL_GetRendererOutputSize(r, &c.width, &c.height) != 0 || c.width <= 0 || c.height <= 0) return {};
  c.rgba.resize(static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height) * 4);
  if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, c.rgba.data(), c.width * 4) != 0) return {};
  return c;
}

// Read once here, so a resize takes effect between frames and not halfway through one.
void Video::beginFrame() { impl_->size = outputSize(impl_->target.renderer.get()); }

void Video::endFrame() {
  Impl& m = *impl_;
  // A screenshot asked for stays pending while the output has no area.
  if (!m.wanted() || m.size.x <= 0 || m.size.y <= 0) return;
  m.draw();
  if (!m.screenshot.empty()) {
    // Must come before the present, after which the back buffer's contents are no longer defined.
    std::string problem = savePng(capture(), m.screenshot);
    // Once set, it stays set, even if later screenshots succeed.
    m.screenshotFailed = m.screenshotFailed || !problem.empty();
    m.engine.log().line(problem.empty() ? "screenshot: " + m.screenshot.string() + " (" + std::to_string(m.drawCalls) +
                                              " draw calls)"
                                        : "no screenshot: " + problem);
    // Cleared after a failure too, so a bad path is not tried again every frame.
    m.screenshot.clear();
  }
  SDL_RenderPresent(m.target.renderer.get());
  m.waitForRefresh();
  // Said once, so start-up can be timed from outside.
  if (!m.shown && !m.settings.offscreen) m.engine.log().line("video: first frame shown");
  m.shown = true;
}

float Video::pixelsPerPoint() const {
  SDL_Window* shown = window();
  int points = 0;
  if (shown) SDL_GetWindowSize(shown, &points, nullptr);
  // A 1280-point window with 2560 pixels gives 2; offscreen, or with no width reported, it is 1.
  return points > 0 ? impl_->size.x / static_cast<float>(points) : 1.0f;
}

std::optional<float> Video::dotsPerInch() const {
  SDL_Window* shown = window();
  if (!shown) return std::nullopt;
  // Where the platform fixes its points per inch, the window's scale is enough and the display is
  // not asked.
  if (kPointsPerInch > 0) return kPointsPerInch * pixelsPerPoint();
  const int display = SDL_GetWindowDisplayIndex(shown);
  float dpi = 0;
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 0)) return std::nullopt;
  return dpi;
}

Video& installVideo(Engine& engine, const VideoSettings& settings) { return engine.addModule<Video>(engine, settings); }

}  // namespace eng
