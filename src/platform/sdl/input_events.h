#pragma once
// SDL's events into eng::Input, in the window's pixels with y up from the bottom.
//
// On a touch screen the fingers are the input: the mouse events SDL makes up from
// them are dropped, as are touches it makes up from the mouse, so a tap counts once.
// While touch emulation is on, the right button held adds a second finger
// (fingerId 1) mirrored about the window's centre, for pinching with a mouse.
#include <SDL.h>

#include "platform/input.h"

namespace eng {

struct WindowPixels {
  float width = 0, height = 0;
  float pixelScale = 1;  // drawable pixels per window coordinate (2 on a high-density display)
};

// The window's drawable size, read afresh for each batch of events since it can change.
WindowPixels windowPixels(SDL_Window* window);

// Events other than pointer, wheel, back key and focus loss are ignored.
void feedEvent(Input& input, const SDL_Event& event, const WindowPixels& window);

}  // namespace eng
