/*
 * Turns SVG files into RGBA surfaces and finds the part of each that shows anything.
 * rasterizeSvg() draws one picture; rasterizeSvgs() spreads a batch over short-lived threads
 * through a RasterQueue, whose workers fill results by index while the calling thread takes them
 * in order. BackgroundRasters instead keeps its threads between calls, and its caller picks up
 * finished pictures by id. Both draw with their mutex unlocked, so threads hold each other up only
 * while exchanging jobs and results.
 */
#include "platform/sdl/atlas_svg.h"

#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/svg_size.h"

namespace eng {
namespace {

// SDL keeps each thread's error text in storage it frees only for threads it
// started itself; our workers free theirs as they end.
struct SdlThreadStorage {
  ~SdlThreadStorage() { SDL_TLSCleanup(); }
};

std::size_t workerCount(std::size_t jobs, unsigned mostWorkers) {
  // hardware_concurrency() may return 0 when it cannot tell, hence the floor of 1. Eight cores, a
  // limit of 2 and 5 jobs give 2; a limit of 0 gives 0, and the drawing is then done without
  // threads.
  return std::min<std::size_t>({std::max(1u, std::thread::hardware_concurrency()), mostWorkers, jobs});
}

class RasterQueue {
 public:
  RasterQueue(const std::vector<SvgRequest>& requests, std::size_t ahead)
      : requests_(requests), results_(requests.size()), ahead_(ahead) {}

  void work() {
    for (;;) {
      std::size_t i;
      {
        std::unique_lock lock(mutex_);
        // Bounds the pictures held at once: with `ahead_` 4 and one taken, indices up to 4 may be
        // started, and index 5 waits for the next taking.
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
        // This wait ends because `taken_` equals i here and `ahead_` is at least 2, so picture i
        // is always within what the workers may start.
        ready_.wait(lock, [&] { return results_[i].has_value(); });
        raster = std::move(*results_[i]);
        results_[i].reset();
        ++taken_;
      }
      // `taken_` has grown, so a worker held back by the limit can go on while `take` runs.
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

// Backdrops and clouds are often mostly sky: what lies outside this is neither
// kept nor blended. At least one pixel, so an empty picture still has a place.
SDL_Rect seenPart(const SDL_Surface& pixels) {
  // In RGBA32 the fourth byte is the alpha, whatever the machine's byte order.
  auto seen = [&](int x, int y) { return static_cast<const Uint8*>(pixels.pixels)[y * pixels.pitch + x * 4 + 3] != 0; };
  auto rowSeen = [&](int y) {
    for (int x = 0; x < pixels.w; ++x)
      if (seen(x, y)) return true;
    return false;
  };
  int top = 0, bottom = pixels.h - 1;
  while (top < pixels.h && !rowSeen(top)) ++top;
  // Past this check some row has a visible pixel, so the three searches below stop by themselves
  // and need no bounds.
  if (top == pixels.h) return {0, 0, 1, 1};
  while (!rowSeen(bottom)) --bottom;
  auto columnSeen = [&](int x) {
    for (int y = top; y <= bottom; ++y)
      if (seen(x, y)) return true;
    return false;
  };
  int left = 0, right = pixels.w - 1;
  while (!columnSeen(left)) ++left;
  while (!columnSeen(right)) --right;
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

SvgRaster rasterizeSvg(const SvgRequest& request) {
  SDL_RWops* in = nullptr;
  // Declared out here because SDL_RWFromConstMem() reads the string in place: it must live until
  // the stream is closed.
  std::string stretched;
  if (request.stretch) {
    const auto text = readSvgText(request.file);
    if (!text) return {nullptr, "cannot be read"};
    auto restated = stretchedSvg(*text, request.width, request.height);
    if (!restated) return {nullptr, "not an SVG with a width and height"};
    stretched = std::move(*restated);
    in = SDL_RWFromConstMem(stretched.data(), static_cast<int>(stretched.size()));
  } else {
    in = SDL_RWFromFile(request.file.string().c_str(), "rb");
  }
  if (!in) return {nullptr, SDL_GetError()};
  SurfacePtr raw(IMG_LoadSizedSVG_RW(in, request.width, request.height));
  SDL_RWclose(in);
  // seenPart() and the upload to a page both count four bytes a pixel, with alpha last.
  if (raw && raw->format->format != SDL_PIXELFORMAT_RGBA32)
    raw.reset(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
  // SDL keeps its error per thread, so it is read here.
  if (!raw) return {nullptr, SDL_GetError()};
  const SDL_Rect seen = seenPart(*raw);
  return {std::move(raw), {}, seen};
}

void rasterizeSvgs(const std::vector<SvgRequest>& requests, const std::function<bool(std::size_t, SvgRaster)>& take,
                   unsigned mostWorkers) {
  const std::size_t workers = workerCount(requests.size(), mostWorkers);
  if (requests.size() <= 1 || workers == 0) {
    for (std::size_t i = 0; i < requests.size(); ++i)
      if (!take(i, rasterizeSvg(requests[i]))) return;
    return;
  }
  RasterQueue queue(requests, workers * 2);
  std::vector<std::thread> threads;
  for (std::size_t w = 0; w < workers; ++w)
    threads.emplace_back([&queue] {
      const SdlThreadStorage storage;
      queue.work();
    });
  queue.hand(take);
  // hand() has stopped the queue by now, so each worker ends after the picture it is drawing. They
  // refer to `queue`, which must outlive them.
  for (auto& t : threads) t.join();
}

struct BackgroundRasters::Shared {
  std::mutex mutex;
  std::condition_variable wake, finished;
  std::deque<std::pair<std::uint64_t, SvgRequest>> waiting;
  std::vector<std::pair<std::uint64_t, SvgRaster>> done;
  // Pictures that have left `waiting` but not yet reached `done`; without this count collect(true)
  // could return too early.
  std::size_t drawing = 0;
  bool stopping = false;

  // Takes the first waiting request; false once stopping or, with `wait` false, when none waits.
  bool next(std::unique_lock<std::mutex>& lock, bool wait, std::pair<std::uint64_t, SvgRequest>& job) {
    if (wait) wake.wait(lock, [&] { return stopping || !waiting.empty(); });
    // Stopping comes first, so requests still waiting at destruction are dropped undrawn.
    if (stopping || waiting.empty()) return false;
    job = std::move(waiting.front());
    waiting.pop_front();
    ++drawing;
    return true;
  }

  // Entered and left with the lock held; it is released only for the drawing, so submit() and
  // collect() need not wait for a picture.
  void draw(std::unique_lock<std::mutex>& lock, std::pair<std::uint64_t, SvgRequest> job) {
    lock.unlock();
    SvgRaster raster = rasterizeSvg(job.second);
    lock.lock();
    done.emplace_back(job.first, std::move(raster));
    --drawing;
    finished.notify_all();
  }

  void work() {
    // Behind the frames, never ahead of them.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
    std::unique_lock lock(mutex);
    for (std::pair<std::uint64_t, SvgRequest> job; next(lock, true, job);) draw(lock, std::move(job));
  }
};

BackgroundRasters::BackgroundRasters(unsigned mostWorkers)
    : mostWorkers_(mostWorkers), shared_(std::make_unique<Shared>()) {}

BackgroundRasters::~BackgroundRasters() {
  {
    // Set under the mutex so that a worker between testing the condition and falling asleep cannot
    // miss the wake-up.
    const std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
  }
  shared_->wake.notify_all();
  for (auto& w : workers_) w.join();
}

void BackgroundRasters::submit(std::uint64_t id, SvgRequest request) {
  std::size_t jobs = 0;
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->waiting.emplace_back(id, std::move(request));
    jobs = shared_->waiting.size() + shared_->drawing;
  }
  // Threads start as work piles up, at most one a call: with a limit of 2, the second starts once
  // two pictures are waiting or being drawn. The mutex does not cover `workers_`, so submit() must
  // be called from one thread at a time.
  if (workers_.size() < workerCount(jobs, mostWorkers_))
    workers_.emplace_back([shared = shared_.get()] {
      const SdlThreadStorage storage;
      shared->work();
    });
  shared_->wake.notify_one();
}

bool BackgroundRasters::withdraw(std::uint64_t id) {
  const std::lock_guard lock(shared_->mutex);
  auto& waiting = shared_->waiting;
  auto it = std::find_if(waiting.begin(), waiting.end(), [&](const auto& job) { return job.first == id; });
  if (it == waiting.end()) return false;
  waiting.erase(it);
  // Removing the last waiting request may be what a collect(true) is waiting for.
  shared_->finished.notify_all();
  return true;
}

std::vector<std::pair<std::uint64_t, SvgRaster>> BackgroundRasters::collect(bool all) {
  std::unique_lock lock(shared_->mutex);
  // With no workers the drawing happens here: one picture a call, or with `all` the whole list,
  // after which the wait below passes at once.
  if (mostWorkers_ == 0)
    for (std::pair<std::uint64_t, SvgRequest> job; shared_->next(lock, false, job);) {
      shared_->draw(lock, std::move(job));
      if (!all) break;
    }
  if (all) shared_->finished.wait(lock, [&] { return shared_->waiting.empty() && shared_->drawing == 0; });
  return std::exchange(shared_->done, {});
}

}  // namespace eng
