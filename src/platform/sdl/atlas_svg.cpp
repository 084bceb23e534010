#include "platform/sdl/atlas_svg.h"

#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace eng {
namespace {

// A large backdrop takes tens of milliseconds to draw; a few at once keep the
// first frame short without crowding a small machine.
constexpr unsigned kMostWorkers = 8;

class RasterQueue {
 public:
  RasterQueue(const std::vector<SvgRequest>& requests, std::size_t ahead)
      : requests_(requests), results_(requests.size()), ahead_(ahead) {}

  void work() {
    for (;;) {
      std::size_t i;
      {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return stopped_ || next_ >= requests_.size() || next_ < taken_ + ahead_; });
        if (stopped_ || next_ >= requests_.size()) return;
        i = next_++;
      }
      SvgRaster raster = rasterizeSvg(requests_[i]);
      const std::lock_guard lock(mutex_);
      results_[i] = std::move(raster);
      ready_.notify_all();
    }
  }

  void hand(const std::function<bool(std::size_t, SvgRaster)>& take) {
    // However the taking ends, the workers are let go.
    struct Stop {
      RasterQueue& queue;
      ~Stop() { queue.stop(); }
    } stop{*this};
    for (std::size_t i = 0; i < requests_.size(); ++i) {
      SvgRaster raster;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return results_[i].has_value(); });
        raster = std::move(*results_[i]);
        results_[i].reset();
        ++taken_;
      }
      room_.notify_all();
      if (!take(i, std::move(raster))) return;
    }
  }

 private:
  void stop() {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    room_.notify_all();
  }

  const std::vector<SvgRequest>& requests_;
  std::vector<std::optional<SvgRaster>> results_;
  std::size_t ahead_;
  std::size_t next_ = 0, taken_ = 0;
  bool stopped_ = false;
  std::mutex mutex_;
  std::condition_variable room_, ready_;
};

}  // namespace

SvgRaster rasterizeSvg(const SvgRequest& request) {
  SDL_RWops* in = SDL_RWFromFile(request.file.string().c_str(), "rb");
  if (!in) return {nullptr, SDL_GetError()};
  SurfacePtr raw(IMG_LoadSizedSVG_RW(in, request.width, request.height));
  SDL_RWclose(in);
  if (raw && raw->format->format != SDL_PIXELFORMAT_RGBA32)
    raw.reset(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
  // SDL keeps its error per thread, so it is read here.
  return raw ? SvgRaster{std::move(raw), {}} : SvgRaster{nullptr, SDL_GetError()};
}

void rasterizeSvgs(const std::vector<SvgRequest>& requests, const std::function<bool(std::size_t, SvgRaster)>& take) {
  if (requests.size() <= 1) {
    if (!requests.empty()) take(0, rasterizeSvg(requests.front()));
    return;
  }
  const std::size_t workers =
      std::min<std::size_t>({std::max(1u, std::thread::hardware_concurrency()), kMostWorkers, requests.size()});
  RasterQueue queue(requests, workers * 2);
  std::vector<std::jthread> threads;
  for (std::size_t w = 0; w < workers; ++w) threads.emplace_back([&queue] { queue.work(); });
  queue.hand(take);
}

}  // namespace eng
