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
// A browser tells no display's size. Its CSS pixel is a phone's density-independent
// pixel, 1/160 inch, and that is what the game needs right: a desktop browser's
// is larger (1/96 inch), where a pull is then longer too.
inline constexpr float kPointsPerInch = 160;
#else
inline constexpr bool kThreadsAvailable = true;
inline constexpr bool kWaitsAllowed = true;
inline constexpr bool kCompressedSounds = false;
// None: the display tells.
inline constexpr float kPointsPerInch = 0;
#endif

}  // namespace eng
