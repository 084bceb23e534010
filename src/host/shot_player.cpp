#include "host/shot_player.h"

#include <cmath>

#include "pieces/bird.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/rendering.h"
#include "presentation/hud.h"
#include "screens/level_trees.h"
#include "screens/playing_script.h"
#include "world/game_world.h"
#include "world/level_entry.h"
#include "world/level_progress.h"

namespace {

constexpr int kRestFrames = 10;  // a bird that has just arrived is let be a moment

bool restingOnSlingshot(const BirdVorrel& bird) {
  return !bird.JumpToSlingshot && !bird.IsFlying && !bird.IsDying && !bird.OutOfSlingShot;
}

eng::Input& input(eng::Engine& engine) { return *engine.module<eng::Input>(); }

eng::Vec2 onScreen(eng::Engine& engine, eng::Vec3 world) {
  return eng::Camera::main(engine)->WorldToScreenPoint(world).xy();
}

}  // namespace

void ShotPlayer::aim(eng::Engine& engine) {
  const Shot& shot = shots_[next_];
  const eng::Vec3 target = GameWorldVorrel::Instance(engine).SelectPosition() + eng::Vec3{shot.dx, shot.dy, 0};
  HUD& hud = HUD::Instance(engine);
  hud.SimulateInputDelta = eng::Vec3(onScreen(engine, target), 0);
  hud.SimulateDragWorld = target;
}

void ShotPlayer::follow(eng::Engine& engine) {
  // Once pressed, the finger is where the drag is: for the HUD and the pointer alike.
  HUD& hud = HUD::Instance(engine);
  hud.SimulateInputPos = hud.SimulateInputDelta;
  input(engine).injectMouseMove(hud.SimulateInputDelta.xy());
}

void ShotPlayer::press(eng::Engine& engine) {
  HUD& hud = HUD::Instance(engine);
  const eng::Vec2 at = onScreen(engine, GameWorldVorrel::Instance(engine).GetCurrentBird()->gameObject().position());
  hud.SimulateInputPos = eng::Vec3(at, 0);
  aim(engine);
  hud.SimulateInputEvent = 1;
  input(engine).injectMouseButton(true, at);  // the one finger the press needs
}

void ShotPlayer::finishShot(eng::Engine& engine) {
  ++next_;
  doneAt_ = engine.time().unscaledTime();
  phase_ = Phase::WaitForBird;
}

bool ShotPlayer::timeUp(eng::Engine& engine) const {
  return startedAt_ && engine.time().unscaledTime() - *startedAt_ > kResultTimeLimit;
}

void ShotPlayer::afterFrame(eng::Engine& engine, bool mayStart) {
  if (!startedAt_) startedAt_ = engine.time().unscaledTime();
  if (next_ >= shots_.size() || !GameWorldVorrel::Exists(engine)) return;
  GameWorldVorrel& world = GameWorldVorrel::Instance(engine);
  if (world.LevelCleared() || world.LevelFailed()) {
    // Decided with this shot's bird still about: the shot is over, and what waits for it may go.
    if (phase_ == Phase::Flying || phase_ == Phase::Tapped) finishShot(engine);
    return;
  }
  BirdVorrel* bird = world.GetCurrentBird();
  switch (phase_) {
    case Phase::WaitForBird:
      restFrames_ = mayStart && bird && restingOnSlingshot(*bird) ? restFrames_ + 1 : 0;
      if (restFrames_ >= kRestFrames) {
        restFrames_ = 0;
        press(engine);
        phase_ = Phase::Pulling;
      }
      break;
    case Phase::Pulling:
      aim(engine);  // the finger stays on its point of the world if the view moves
      if (HUD::Instance(engine).SimulateInputEvent >= 2) follow(engine);
      // At the release phase the finger lifts, as a held finger would keep the HUD dragging.
      if (HUD::Instance(engine).SimulateInputEvent == 3)
        input(engine).injectMouseButton(false, HUD::Instance(engine).SimulateInputDelta.xy());
      if (HUD::Instance(engine).SimulateInputEvent == 0) {
        releasedAt_ = engine.time().time();
        phase_ = Phase::Flying;
      }
      break;
    case Phase::Flying: {
      const Shot& shot = shots_[next_];
      // A tap away from the bird, where no button sits: the top middle of the screen.
      if (shot.tapAfter && bird && bird->IsFlying && engine.time().time() - releasedAt_ >= *shot.tapAfter) {
        const eng::Vec2 screen = eng::screenSize(engine);
        const eng::Vec2 tap{screen.x * 0.5f, screen.y * 0.85f};
        input(engine).injectMouseButton(true, tap);
        input(engine).injectMouseButton(false, tap);
        phase_ = Phase::Tapped;
      } else if (!bird || !bird->IsFlying) {
        finishShot(engine);
      }
      break;
    }
    case Phase::Tapped:
      if (!bird || !bird->IsFlying) finishShot(engine);
      break;
  }
}

std::uint32_t ShotPlayer::score(eng::Engine& engine) const { return LevelProgress::of(engine).score(); }

std::optional<std::int32_t> ShotPlayer::stars(eng::Engine& engine) const { return LevelProgress::of(engine).stars(); }

ShotPlayer::Outcome ShotPlayer::outcome(eng::Engine& engine, bool timeUp) const {
  if (!GameWorldVorrel::Exists(engine)) return timeUp ? Outcome::Undecided : Outcome::Running;
  GameWorldVorrel& world = GameWorldVorrel::Instance(engine);
  if (world.LevelCleared()) return Outcome::Cleared;
  if (world.LevelFailed()) return Outcome::Failed;
  if (timeUp) return Outcome::Undecided;
  // Without shots of its own it waits for the player's: only the level decides.
  if (next_ < shots_.size() || shots_.empty()) return Outcome::Running;
  const bool inPlay =
      world.GetPigsAvailableAmount() > 0 || world.GetBirdsAvailableAmount() > 0 || world.ResultPending();
  if (!inPlay) return Outcome::Undecided;
  // With the last pig gone the cleared screen is on its way, once the pieces rest.
  if (world.GetPigsAvailableAmount() == 0) return Outcome::Running;
  // With no bird left the level decides itself.
  BirdVorrel* bird = world.GetCurrentBird();
  return bird && restingOnSlingshot(*bird) && world.IsLevelStable() ? Outcome::Undecided : Outcome::Running;
}
