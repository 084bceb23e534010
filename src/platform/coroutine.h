#pragma once
// The coroutine types the routines are built on. Emscripten's libc++ 13 keeps them
// only in <experimental/coroutine>, which its compiler accepts in their place.
#if __has_include(<coroutine>)
#include <coroutine>
namespace eng::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace eng::coro
#else
#include <experimental/coroutine>
namespace eng::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace eng::coro
#endif
