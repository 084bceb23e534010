#include "platform/frames.h"

#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <utility>

namespace eng {
namespace {

struct Frames {
  std::function<bool()> frame;
  std::function<int()> end;
};

void oneFrame(void* held) {
  auto* frames = static_cast<Frames*>(held);
  if (frames->frame()) return;
  emscripten_cancel_main_loop();
  const int status = frames->end();
  // For scripts driving the page, which has no process to exit.
  std::printf("exit status: %d\n", status);
  std::fflush(stdout);
  delete frames;
}

}  // namespace

int runFrames(std::function<bool()> frame, std::function<int()> end) {
  // The browser calls a frame when the display wants one; 0 frames a second asks for exactly that.
  emscripten_set_main_loop_arg(oneFrame, new Frames{std::move(frame), std::move(end)}, 0, false);
  return 0;
}

}  // namespace eng
