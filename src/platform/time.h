#pragma once
// The one game clock. Behaviours read frame time from here, never the wall clock,
// so pausing and headless runs behave the same.

namespace eng {

class GameTime {
 public:
  explicit GameTime(float fixedStep, float maxFrameTime) : fixedStep_(fixedStep), maxFrameTime_(maxFrameTime) {}

  // Scaled frame time; inside a physics step it is the fixed step.
  float deltaTime() const { return inFixedStep_ ? fixedStep_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return fixedStep_; }
  float time() const { return time_; }
  float unscaledTime() const { return unscaledTime_; }
  long frameCount() const { return frameCount_; }
  float maxFrameTime() const { return maxFrameTime_; }

  // 0 freezes physics steps, delayed calls and timed routines; 1 is normal speed.
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  // Called by the engine's frame loop.
  void beginFrame(float realSeconds) {
    float dt = realSeconds < 0 ? 0 : (realSeconds > maxFrameTime_ ? maxFrameTime_ : realSeconds);
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    unscaledTime_ += dt;
    time_ += deltaTime_;
    ++frameCount_;
  }
  void setInFixedStep(bool on) { inFixedStep_ = on; }

 private:
  float fixedStep_;
  float maxFrameTime_;
  float timeScale_ = 1;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float time_ = 0;
  float unscaledTime_ = 0;
  long frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace eng
