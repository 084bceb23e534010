#pragma once
// The world's gradients, sprites and lines as one camera sees them, in drawing
// order: by sorting order, then farthest first, then gradients, sprites and lines
// in that order, each in creation order.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/camera.h"
#include "platform/gradient.h"
#include "platform/rendering.h"
#include "platform/sdl/atlas_sprites.h"
#include "platform/sdl/gradient_textures.h"
#include "platform/sdl/render_batch.h"

namespace eng {

class Scene;

class WorldRenderer {
 public:
  explicit WorldRenderer(SDL_Renderer* renderer) : gradientLooks_(renderer) {}
  // What the camera sees; asks the atlas for its sprites.
  void collect(const Scene& scene, const CameraView& view, SpriteAtlas& atlas);
  // After the atlas has committed; the gradients drawn before anything else are
  // the batch's backdrop, over `behind`.
  void emit(RenderBatch& batch, SpriteAtlas& atlas, const CameraView& view, SDL_Color behind);

 private:
  struct Item {
    int order;
    float z;
    std::uint32_t seq;
    const SpriteRenderer* sprite;
    const LineRenderer* line;
    const GradientRenderer* gradient;
    SpriteAtlas::Entry* entry;
    std::array<Vec2, 4> corners;
  };
  void collectSprite(const SpriteRenderer& r, const CameraView& view, SpriteAtlas& atlas);
  void emitSprite(const Item& item, RenderBatch& batch, SpriteAtlas& atlas, const CameraView& view);
  void emitLine(const LineRenderer& line, RenderBatch& batch, SpriteAtlas& atlas, const CameraView& view);
  void emitGradient(const GradientRenderer& g, RenderBatch& batch, const CameraView& view);

  std::vector<SpriteRenderer*> sprites_;
  std::vector<LineRenderer*> lines_;
  std::vector<GradientRenderer*> gradients_;
  GradientTextures gradientLooks_;
  std::vector<Item> items_;
  std::vector<Vec2> linePoints_;
};

}  // namespace eng
