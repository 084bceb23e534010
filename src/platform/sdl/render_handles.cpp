#include "platform/sdl/render_handles.h"

namespace eng {

TexturePtr makeDrawTexture(SDL_Renderer* renderer, SDL_Surface* pixels) {
  TexturePtr t(SDL_CreateTextureFromSurface(renderer, pixels));
  if (t) {
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  }
  return t;
}

}  // namespace eng
