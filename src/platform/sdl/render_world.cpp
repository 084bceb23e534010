/*
 * Draws the scene's gradients, sprites and lines in one sorted order. collect gathers what is to
 * be drawn, requests atlas entries for the sprites and sorts the items; emit then turns each item
 * into quads or lines in the batch. Items point straight at components and atlas entries, so these
 * must outlive the step from collect to emit. Gradients sorted before everything else become the
 * batch's backdrop.
 */
#include "platform/sdl/render_world.h"

#include <algorithm>

#include "platform/scene.h"
#include "platform/sdl/render_line.h"

namespace eng {
namespace {

// Rectangles that merely touch count as overlapping.
bool overlaps(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// The camera's screen has y going up and the batch has it going down, so y is turned over here for
// every kind of item.
SDL_FPoint pixel(const CameraView& view, Vec2 world) {
  Vec2 s = view.toScreen(world);
  return {s.x, view.screen.y - s.y};
}

}  // namespace

void WorldRenderer::collect(const Scene& scene, const CameraView& view, SpriteAtlas& atlas) {
  sprites_.clear();
  lines_.clear();
  gradients_.clear();
  items_.clear();
  scene.findComponents(sprites_);
  scene.findComponents(lines_);
  scene.findComponents(gradients_);
  // Gradients outside the view are left out. The item count at the time of adding serves as the
  // sequence number, so on a tie gradients come before sprites and sprites before lines.
  for (const GradientRenderer* g : gradients_)
    if (overlaps(g->bounds(), view.visible()))
      items_.push_back({g->sortingOrder,
                        g->gameObject().position().z,
                        static_cast<std::uint32_t>(items_.size()),
                        nullptr,
                        nullptr,
                        g,
                        nullptr,
                        {}});
  for (const SpriteRenderer* r : sprites_) collectSprite(*r, view, atlas);
  for (const LineRenderer* l : lines_)
    if (l->positionCount() >= 2 && l->drawColor().a > 0)
      items_.push_back({l->sortingOrder,
                        l->gameObject().position().z,
                        static_cast<std::uint32_t>(items_.size()),
                        nullptr,
                        l,
                        nullptr,
                        nullptr,
                        {}});
  // Lower orders are drawn first, then larger z, which puts larger z behind. The sequence number
  // settles the rest, because std::sort may otherwise swap equal items from one frame to the next.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.seq < b.seq;
  });
}

// Invisible, empty and out-of-view sprites return before the atlas is asked for anything, so they
// take no entry.
void WorldRenderer::collectSprite(const SpriteRenderer& r, const CameraView& view, SpriteAtlas& atlas) {
  if (!r.sprite || r.color.a <= 0 || r.sprite->size.x <= 0 || r.sprite->size.y <= 0) return;
  auto corners = r.worldCorners();
  if (!overlaps(boundsOf(corners), view.visible())) return;
  // The sides are measured between corners, so a turned sprite still gives its true width and
  // height: 2 units at 100 pixels per unit ask for 200 pixels.
  const Vec2 shown = Vec2{distance(corners[0], corners[1]), distance(corners[0], corners[3])} * view.pixelsPerUnit;
  SpriteAtlas::Entry& entry = atlas.request(r.sprite, shown);
  items_.push_back({r.sortingOrder, r.gameObject().position().z, static_cast<std::uint32_t>(items_.size()), &r, nullptr,
                    nullptr, &entry, corners});
}

void WorldRenderer::emit(RenderBatch& batch, SpriteAtlas& atlas, const CameraView& view, SDL_Color behind) {
  gradientLooks_.beginFrame();
  // Finds the first item that is not a gradient. Only the gradients before it can go into the
  // backdrop; a later one has to cover what was drawn before it, so it is drawn in its turn at
  // full size.
  const auto backdropEnd = std::find_if(items_.begin(), items_.end(), [](const Item& i) { return !i.gradient; });
  // Without leading gradients no backdrop is opened, which spares the small target and the
  // stretch.
  if (backdropEnd != items_.begin()) {
    batch.beginBackdrop(behind);
    for (auto item = items_.begin(); item != backdropEnd; ++item) emitGradient(*item->gradient, batch, view);
    batch.endBackdrop();
  }
  for (auto item = backdropEnd; item != items_.end(); ++item) {
    // Exactly one of the sprite, line and gradient pointers is set in each item, and it decides
    // how the item is drawn.
    if (item->sprite)
      emitSprite(*item, batch, atlas, view);
    else if (item->line)
      emitLine(*item->line, batch, atlas, view);
    else
      emitGradient(*item->gradient, batch, view);
  }
}

void WorldRenderer::emitSprite(const Item& item, RenderBatch& batch, SpriteAtlas& atlas, const CameraView& view) {
  const TexturePatch p = atlas.patch(*item.entry).flipped(item.sprite->flipX, item.sprite->flipY);
  if (!p.texture) return;
  const auto& c = item.corners;  // bottom-left, bottom-right, top-right, top-left
  // The world corners start at the bottom-left and the batch wants the top-left first, so they are
  // passed in reverse.
  const SDL_FPoint corners[4] = {pixel(view, c[3]), pixel(view, c[2]), pixel(view, c[1]), pixel(view, c[0])};
  batch.quad(p, corners, toSdl(item.sprite->color));
}

void WorldRenderer::emitLine(const LineRenderer& line, RenderBatch& batch, SpriteAtlas& atlas, const CameraView& view) {
  linePoints_.clear();
  for (const Vec3& p : line.points) {
    SDL_FPoint s = pixel(view, p.xy());
    linePoints_.push_back({s.x, s.y});
  }
  // Widths are in world units and are scaled to pixels like the points, so a line grows with the
  // zoom.
  addLine(batch, atlas.white(batch.lastTexture()), linePoints_, line.startWidth * view.pixelsPerUnit,
          line.endWidth * view.pixelsPerUnit, toSdl(line.drawColor()));
}

void WorldRenderer::emitGradient(const GradientRenderer& g, RenderBatch& batch, const CameraView& view) {
  // A gradient with fewer than two stops has nothing to blend between and is not drawn.
  if (g.stops.size() < 2) return;
  const TexturePatch p = gradientLooks_.patch(g);
  if (!p.texture) return;
  const auto c = g.worldCorners();
  const SDL_FPoint corners[4] = {pixel(view, c[3]), pixel(view, c[2]), pixel(view, c[1]), pixel(view, c[0])};
  // Plain white leaves the colours of the gradient's texture as they are.
  batch.quad(p, corners, {255, 255, 255, 255});
}

}  // namespace eng
