#pragma once
// The interface's images and text, drawn over the world in layout order.
#include <optional>
#include <vector>

#include "platform/sdl/atlas_sprites.h"
#include "platform/sdl/render_batch.h"
#include "platform/sdl/text_cache.h"
#include "platform/widget_layout.h"

namespace eng {

class Scene;

// A shown Text as it is drawn: its rendering, and where that lies on the screen
// (pixels, origin bottom-left). Text too large for its box is drawn smaller.
struct PlacedText {
  const TextCache::Rendered* rendered;
  Rect rect;
};
std::optional<PlacedText> placeText(const WidgetBox& box, TextCache& cache);

class WidgetRenderer {
 public:
  // Lays the canvases out and asks the atlas for their sprites.
  void collect(const Scene& scene, Vec2 screen, SpriteAtlas& atlas);
  // After the atlas has committed.
  void emit(RenderBatch& batch, SpriteAtlas& atlas, TextCache& text, Vec2 screen);

 private:
  void emitImage(const WidgetBox& box, SpriteAtlas::Entry* entry, RenderBatch& batch, SpriteAtlas& atlas, Vec2 screen);
  void emitText(const WidgetBox& box, RenderBatch& batch, TextCache& text, Vec2 screen);

  WidgetLayout layout_;
  std::vector<SpriteAtlas::Entry*> entries_;  // one per box; null where no sprite is shown
};

}  // namespace eng
