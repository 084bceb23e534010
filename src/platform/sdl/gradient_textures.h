#pragma once
// Gradients as small pictures of their stops, made once per look and stretched over
// their area: one quad each, which every renderer draws quickly.
#include <vector>

#include "platform/gradient.h"
#include "platform/sdl/atlas_pages.h"

namespace eng {

class GradientTextures {
 public:
  explicit GradientTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The whole picture; a null texture when the renderer cannot make one.
  TexturePatch patch(const GradientRenderer& gradient);
  // Before a frame's patches: looks unused last frame go once there are too many.
  void beginFrame();

 private:
  // Scaled smoothly, this many pixels along a stop's run lose no visible step.
  static constexpr int kResolution = 256;
  // Enough that a sky cut at the screen's edge keeps a whole pixel across.
  static constexpr int kLinearWidth = 16;
  // Skies change with the scenery; a few looks are kept beyond those in use.
  static constexpr std::size_t kKept = 16;
  struct Look {
    bool radial;
    std::vector<GradientStop> stops;
    TexturePtr texture;
    bool used = true;  // since the last beginFrame
  };
  TexturePtr make(const GradientRenderer& gradient) const;

  SDL_Renderer* renderer_;
  std::vector<Look> looks_;
};

}  // namespace eng
