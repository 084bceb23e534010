#pragma once
// Whether the program may start threads of its own. The page may not: a browser
// shares memory between threads only with pages served under cross-origin
// isolation headers, which an ordinary server does not send.
namespace eng {

#ifdef __EMSCRIPTEN__
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

}  // namespace eng
