#include "platform/engine.h"

#include <atomic>
#include <stdexcept>

#include "platform/log.h"

namespace eng {

std::size_t nextServiceSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

Engine::Engine(EngineSettings settings, Log& log)
    : settings_(std::move(settings)),
      log_(log),
      time_(settings_.fixedStep, settings_.maxFrameTime),
      random_(settings_.seed),
      resources_(settings_.assetRoots, classes_),
      scene_(std::make_unique<Scene>(*this)),
      scenes_(*this) {}

Engine::~Engine() {
  scene_.reset();  // components' last steps may still use modules and the scheduler
  found_.clear();
  modules_.clear();
}

Store& Engine::store() {
  if (!store_) throw std::logic_error("no progress store is open");
  return *store_;
}

void Engine::frame(float seconds) {
  time_.beginFrame(seconds);
  for (auto& m : modules_) m->beginFrame();
  scene_->runStarts();

  const float step = time_.fixedDeltaTime();
  accumulator_ += time_.deltaTime();
  time_.setInFixedStep(true);
  // A hair of tolerance so a frame of exactly one step never rounds down to none.
  while (accumulator_ >= step * 0.999f) {
    accumulator_ -= step;
    scene_->fixedUpdate();
    for (auto& m : modules_) m->fixedStep(step);
    ++physicsSteps_;
  }
  time_.setInFixedStep(false);

  scene_->runStarts();
  scene_->update();
  if (time_.timeScale() > 0) scheduler_.run(time_.time(), time_.frameCount());
  scene_->lateUpdate();
  scene_->destroyPending();
  scenes_.applyPending();
  for (auto& m : modules_) m->endFrame();
}

}  // namespace eng
