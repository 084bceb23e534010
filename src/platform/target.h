#pragma once
// What the build's target allows, where the page (emscripten) differs from the desktop.
namespace eng {

#ifdef __EMSCRIPTEN__
// A browser shares memory between threads only with pages served under
// cross-origin isolation headers, which an ordinary server does not send.
inline constexpr bool kThreadsAvailable = false;
// The browser asks for each frame when the display wants one, and a wait
// inside a frame freezes the page.
inline constexpr bool kWaitsAllowed = false;
// Sounds come as Ogg Vorbis, a tenth the size of the WAV files they are made as.
inline constexpr bool kCompressedSounds = true;
#else
inline constexpr bool kThreadsAvailable = true;
inline constexpr bool kWaitsAllowed = true;
inline constexpr bool kCompressedSounds = false;
#endif

}  // namespace eng
