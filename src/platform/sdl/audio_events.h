#pragma once
// Silences the game while it is not in front: focus loss on the desktop, the
// move to the background on a phone.
#include <SDL.h>

#include "platform/audio.h"

namespace eng {

// Other events are ignored.
void feedEvent(Audio& audio, const SDL_Event& event);

}  // namespace eng
