#pragma once
// Running the program's frames until it ends.
#include <functional>

namespace eng {

// Calls `frame` until it returns false, then returns `end()`, the exit status. The
// page cannot loop like that: there the browser calls one frame each time the
// display wants one, and this returns 0 at once; `end` is called when the frames stop.
int runFrames(std::function<bool()> frame, std::function<int()> end);

}  // namespace eng
