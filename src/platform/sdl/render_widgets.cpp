/*
 * Draws the interface in two steps around the atlas's own work. The first lays out the boxes and
 * requests a sprite entry for each, keeping the entries in box order; the second walks the same
 * boxes and puts each image, then its text, into the batch. Both steps must therefore see the same
 * layout. Rectangles have their origin at the bottom-left until they are turned over on the way
 * into the batch.
 */
#include "platform/sdl/render_widgets.h"

#include <cmath>

#include "platform/widgets.h"

namespace eng {
namespace {

// A disabled or inactive component is treated as if it were missing, here and in buttonOf.
const Image* shownImage(const GameObject& obj) {
  const auto* image = obj.getComponent<Image>();
  return image && image->isActiveAndEnabled() ? image : nullptr;
}

const Button* buttonOf(const GameObject& obj) {
  const auto* b = obj.getComponent<Button>();
  return b && b->isActiveAndEnabled() ? b : nullptr;
}

// Returns a reference, not a copy, because collect keeps its address while it asks for the sprite.
const SpriteRef& spriteShown(const Image& image, const Button* button) {
  return button ? button->shownSprite(image.sprite) : image.sprite;
}

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Turns y over and starts at the top-left, as quad expects: on a screen 600 high, a rectangle from
// y = 100 to 150 goes from 450 to 500.
void rectQuad(RenderBatch& batch, const TexturePatch& p, Rect r, Vec2 screen, SDL_Color color) {
  const SDL_FPoint c[4] = {{r.min.x, screen.y - r.max.y},
                           {r.max.x, screen.y - r.max.y},
                           {r.max.x, screen.y - r.min.y},
                           {r.min.x, screen.y - r.min.y}};
  batch.quad(p, c, color);
}

}  // namespace

void WidgetRenderer::collect(const Scene& scene, Vec2 screen, SpriteAtlas& atlas) {
  layout_.build(scene, screen);
  entries_.clear();
  for (const WidgetBox& box : layout_.boxes()) {
    const Image* image = shownImage(*box.object);
    const SpriteRef* sprite = image ? &spriteShown(*image, buttonOf(*box.object)) : nullptr;
    if (!sprite || !*sprite || (*sprite)->size.x <= 0 || (*sprite)->size.y <= 0) {
      // Boxes without a usable sprite still get a slot, or the entries after them would be matched
      // with the wrong boxes.
      entries_.push_back(nullptr);
      continue;
    }
    // Asks for the size at which the image will be shown, not the size of its box, as the two can
    // differ.
    entries_.push_back(&atlas.request(*sprite, image->shownRect(box.rect, **sprite).size()));
  }
}

// Text follows its own box's image and so lies over it; later boxes cover earlier ones.
void WidgetRenderer::emit(RenderBatch& batch, SpriteAtlas& atlas, TextCache& text, Vec2 screen) {
  const auto& boxes = layout_.boxes();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    emitImage(boxes[i], entries_[i], batch, atlas, screen);
    emitText(boxes[i], batch, text, screen);
  }
}

void WidgetRenderer::emitImage(const WidgetBox& box, SpriteAtlas::Entry* entry, RenderBatch& batch, SpriteAtlas& atlas,
                               Vec2 screen) {
  const Image* image = shownImage(*box.object);
  if (!image) return;
  const Button* button = buttonOf(*box.object);
  Color color = button ? times(image->color, button->tint()) : image->color;
  if (color.a <= 0) return;
  // No entry means either no sprite, which draws a plain coloured rectangle, or a sprite without
  // area, which draws nothing. The white patch is asked for with the current run's texture, since
  // staying on it avoids starting a new run.
  if (!entry) {
    if (!spriteShown(*image, button)) rectQuad(batch, atlas.white(batch.lastTexture()), box.rect, screen, toSdl(color));
    return;
  }
  TexturePatch p = atlas.patch(*entry);
  if (!p.texture) return;
  rectQuad(batch, p, image->shownRect(box.rect, *entry->sprite), screen, toSdl(color));
}

void WidgetRenderer::emitText(const WidgetBox& box, RenderBatch& batch, TextCache& cache, Vec2 screen) {
  const auto placed = placeText(box, cache);
  if (!placed) return;
  // Not checked for null, because placeText returns a result only when the box has a Text.
  const auto* t = box.object->getComponent<Text>();
  rectQuad(batch, {placed->rendered->texture.get(), 0, 0, 1, 1}, placed->rect, screen, toSdl(t->color));
}

std::optional<PlacedText> placeText(const WidgetBox& box, TextCache& cache) {
  const auto* t = box.object->getComponent<Text>();
  if (!t || !t->isActiveAndEnabled() || t->text.empty() || t->color.a <= 0) return std::nullopt;
  // The alignment counts row by row through three columns: 5 gives column 2 and row 1, the right
  // of the middle row.
  const int column = static_cast<int>(t->alignment) % 3;  // left, centre, right
  const int row = static_cast<int>(t->alignment) / 3;     // upper, middle, lower
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(t->fontSize) * box.scale.y));
  // At least one pixel each way, even for a box that is empty or inside out.
  const int wrap = std::max(1, static_cast<int>(box.rect.size().x));
  const int height = std::max(1, static_cast<int>(box.rect.size().y));
  const auto* r = cache.fitted(t->text, pixelSize, wrap, height, static_cast<TextCache::Align>(column));
  if (!r) return std::nullopt;
  Vec2 size{static_cast<float>(r->width), static_cast<float>(r->height)};
  Vec2 free = box.rect.size() - size;
  // Whole pixels keep the glyphs as sharp as they were rendered.
  float x = std::round(box.rect.min.x + free.x * static_cast<float>(column) * 0.5f);
  // With the origin at the bottom, the upper row takes all the free height: with 40 pixels free,
  // the rows start 40, 20 and 0 above the box's lower edge.
  float y = std::round(box.rect.min.y + free.y * static_cast<float>(2 - row) * 0.5f);
  return PlacedText{r, {{x, y}, {x + size.x, y + size.y}}};
}

}  // namespace eng
