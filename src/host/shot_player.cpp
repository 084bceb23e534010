#include "shot_player.h"

#include <charconv>

#include "pieces/bird.h"
#include "platform/engine.h"
#include "presentation/hud.h"
#include "world/game_world.h"

namespace {

constexpr int kPullFrames = 30;  // the pull takes half a second at 60 frames a second
constexpr int kHoldFrames = 30;  // then the bird settles at the end of the pull
constexpr int kRestFrames = 10;  // a bird that has just arrived is let be a moment

bool parseFloat(std::string_view s, float& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

bool restingOnSlingshot(const BirdVorrel& bird) {
  return !bird.JumpToSlingshot && !bird.IsFlying && !bird.IsDying && !bird.OutOfSlingShot;
}

}  // namespace

std::optional<Shot> parseShot(const std::string& text) {
  Shot shot;
  std::string_view s = text;
  if (auto at = s.find('@'); at != std::string_view::npos) {
    float t = 0;
    if (!parseFloat(s.substr(at + 1), t) || t < 0) return std::nullopt;
    shot.tapAfter = t;
    s = s.substr(0, at);
  }
  auto comma = s.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  if (!parseFloat(s.substr(0, comma), shot.dx) || !parseFloat(s.substr(comma + 1), shot.dy)) return std::nullopt;
  return shot;
}

void ShotPlayer::afterFrame(eng::Engine& engine) {
  if (next_ >= shots_.size() && phase_ != Phase::Flying) return;
  GameWorldVorrel& world = GameWorldVorrel::Instance();
  if (world.LevelCleared() || world.LevelFailed()) return;
  BirdVorrel* bird = world.GetCurrentBird();
  switch (phase_) {
    case Phase::WaitForBird:
      frames_ = bird && restingOnSlingshot(*bird) ? frames_ + 1 : 0;
      if (frames_ >= kRestFrames) {
        bird->SelectBird();
        phase_ = Phase::Pull;
        frames_ = 0;
      }
      break;
    case Phase::Pull:
    case Phase::Hold: {
      if (!bird) {
        phase_ = Phase::WaitForBird;
        break;
      }
      const Shot& shot = shots_[next_];
      const float t = phase_ == Phase::Pull ? static_cast<float>(frames_ + 1) / kPullFrames : 1.0f;
      const eng::Vec3 p = world.SelectPosition();
      bird->DragBird(p + eng::Vec3{shot.dx * t, shot.dy * t, 0});
      if (++frames_ >= (phase_ == Phase::Pull ? kPullFrames : kHoldFrames)) {
        phase_ = phase_ == Phase::Pull ? Phase::Hold : Phase::Flying;
        frames_ = 0;
        if (phase_ == Phase::Flying) {
          bird->LaunchBird();
          releasedAt_ = engine.time().time();
          tapped_ = false;
        }
      }
      break;
    }
    case Phase::Flying: {
      const Shot& shot = shots_[next_];
      if (shot.tapAfter && !tapped_ && bird && engine.time().time() - releasedAt_ >= *shot.tapAfter) {
        bird->gameObject().SendMessage("SpecialAttack");
        tapped_ = true;
      }
      // The shot is over once its bird has left the head of the queue.
      if (!bird || bird->IsDying || !bird->IsFlying) {
        if (!shot.tapAfter || tapped_ || !bird || bird->IsDying) {
          ++next_;
          phase_ = next_ < shots_.size() ? Phase::WaitForBird : Phase::Done;
        }
      }
      break;
    }
    case Phase::Done:
      break;
  }
}

std::uint32_t ShotPlayer::score() const { return HUD::Instance().GetScore(); }

ShotPlayer::Outcome ShotPlayer::outcome(bool timeUp) const {
  GameWorldVorrel& world = GameWorldVorrel::Instance();
  if (world.LevelCleared()) return Outcome::Cleared;
  if (world.LevelFailed()) return Outcome::Failed;
  if (timeUp) return Outcome::Undecided;
  if (next_ < shots_.size()) return Outcome::Running;
  // With no bird left the level decides itself.
  BirdVorrel* bird = world.GetCurrentBird();
  return bird && restingOnSlingshot(*bird) && world.IsLevelStable() ? Outcome::Undecided : Outcome::Running;
}
