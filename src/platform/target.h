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
#else
inline constexpr bool kThreadsAvailable = true;
inline constexpr bool kWaitsAllowed = true;
#endif

}  // namespace eng
