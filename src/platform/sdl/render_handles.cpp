/*
 * Creates blended textures from surfaces and picks their scaling by renderer type, returning an
 * empty handle if creation fails.
 */
#include "platform/sdl/render_handles.h"

namespace eng {

TexturePtr makeDrawTexture(SDL_Renderer* renderer, SDL_Surface* pixels) {
  TexturePtr t(SDL_CreateTextureFromSurface(renderer, pixels));
  if (t) {
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    setDrawScaleMode(renderer, t.get());
  }
  return t;
}

// A renderer whose info cannot be read counts as not software, and so gets linear scaling.
bool isSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void setDrawScaleMode(SDL_Renderer* renderer, SDL_Texture* texture) {
  SDL_SetTextureScaleMode(texture, isSoftwareRenderer(renderer) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

}  // namespace eng
