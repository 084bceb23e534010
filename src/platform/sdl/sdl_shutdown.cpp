/*
 * Shuts SDL down when the SdlShutdown object is destroyed.
 */
#include "platform/sdl/sdl_shutdown.h"

#include <SDL.h>

namespace eng {

SdlShutdown::~SdlShutdown() { SDL_Quit(); }

}  // namespace eng
