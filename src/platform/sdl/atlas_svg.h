#pragma once
// Rasterising SVG files with SDL_image, several at once where threads are available.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sdl/render_handles.h"
#include "platform/target.h"

namespace eng {

struct SvgRequest {
  std::filesystem::path file;
  int width = 0, height = 0;
  bool stretch = false;  // to exactly width x height, whatever the picture's proportions
};

// The picture scaled to fit (or stretched to fill), as 32-bit RGBA; no pixels and the reason when the
// file cannot be read or drawn.
struct SvgRaster {
  SurfacePtr pixels;
  std::string error;
  SDL_Rect seen{};  // the smallest part of the pixels outside which all is clear
};

SvgRaster rasterizeSvg(const SvgRequest& request);

// Draws the requests on up to `mostWorkers` threads (none: on the calling thread)
// and hands each result to `take` on the calling thread, in request order; only
// a few finished pictures wait at a time. Once `take` returns false no more are drawn.
// A large backdrop takes tens of milliseconds to draw; a few at once keep the
// first frame short without crowding a small machine.
inline constexpr unsigned kMostRasterWorkers = kThreadsAvailable ? 8 : 0;
void rasterizeSvgs(const std::vector<SvgRequest>& requests, const std::function<bool(std::size_t, SvgRaster)>& take,
                   unsigned mostWorkers = kMostRasterWorkers);

// Draws requests on up to `mostWorkers` low-priority threads of its own while the
// caller goes on. With none, each collect() draws one waiting picture itself, so
// the frames it is called from stay short.
class BackgroundRasters {
 public:
  explicit BackgroundRasters(unsigned mostWorkers);
  // Stops the workers; a picture being drawn is finished first.
  ~BackgroundRasters();

  void submit(std::uint64_t id, SvgRequest request);
  // Takes back a request no worker has started; false when it is being drawn or done.
  bool withdraw(std::uint64_t id);
  // What has finished since the last call, with the ids it was submitted under;
  // `all` waits for everything submitted.
  std::vector<std::pair<std::uint64_t, SvgRaster>> collect(bool all);

 private:
  struct Shared;
  unsigned mostWorkers_;
  std::unique_ptr<Shared> shared_;
  std::vector<std::thread> workers_;
};

}  // namespace eng
