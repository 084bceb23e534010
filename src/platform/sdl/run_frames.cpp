/*
 * Calls frame until it returns false, then returns end's result.
 */
#include "platform/frames.h"

namespace eng {

int runFrames(std::function<bool()> frame, std::function<int()> end) {
  while (frame()) {
  }
  return end();
}

}  // namespace eng
