/*
 * Wraps a coroutine in a move-only owner that frees its frame. Awaiting seconds or nextFrame
 * stores the request in the promise and suspends; whoever drives the routine reads it through
 * wait(), decides when it is met and calls resume(). Nothing here measures time.
 */
#pragma once
// Timed routines as C++20 coroutines:
//   eng::Routine DelayLine() { co_await eng::seconds(0.5f); show(); }
// They advance on scaled game time between frames and die with their component.
#include <utility>

#include "platform/coroutine.h"

namespace eng {

struct RoutineWait {
  enum class Kind { None, Seconds, NextFrame } kind = Kind::None;
  float seconds = 0;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    // The body does not run until the first resume().
    coro::suspend_always initial_suspend() noexcept { return {}; }
    // Staying suspended at the end keeps the frame alive, so done() can be asked and reset() does
    // the freeing.
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    // The exception leaves through resume() to its caller.
    void unhandled_exception() { throw; }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  const RoutineWait& wait() const { return handle_.promise().wait; }
  void resume() {
    // Cleared first so that the last wait is not taken for a new one.
    handle_.promise().wait = {};
    handle_.resume();
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};

inline WaitAwaiter seconds(float s) { return {{RoutineWait::Kind::Seconds, s}}; }
inline WaitAwaiter nextFrame() { return {{RoutineWait::Kind::NextFrame, 0}}; }

}  // namespace eng
