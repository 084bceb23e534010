#pragma once
// Owning handles for SDL's drawing objects.
#include <SDL.h>

#include <memory>

namespace eng {

struct SdlDelete {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDelete>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDelete>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDelete>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDelete>;

// SDL's own renderer, drawing on the processor.
bool isSoftwareRenderer(SDL_Renderer* renderer);
// Smooth when scaled, alpha-blended.
TexturePtr makeDrawTexture(SDL_Renderer* renderer, SDL_Surface* pixels);
// Smooth scaling where the renderer does it cheaply. SDL's software renderer
// scales smoothly only through a fresh copy of the picture at every draw, and
// pictures are drawn close to their shown size anyway.
void setDrawScaleMode(SDL_Renderer* renderer, SDL_Texture* texture);

}  // namespace eng
