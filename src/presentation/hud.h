#pragma once
// The in-level HUD: the score label (and, with the input layer, the pointer).
#include <cstdint>

#include "platform/reflection.h"
#include "world/foundation.h"

class HUD : public SingletonVorrel<HUD> {
  ENG_COMPONENT(HUD, SingletonVorrel<HUD>)
  // An interface rectangle carrying a text label.
  eng::Ref<eng::GameObject> _scoreDisplay;
  std::uint32_t _totalScore = 0;

  void start() override { SetScoreDisplay(_totalScore); }
  void AddScore(std::uint32_t score);
  std::uint32_t GetScore() const { return _totalScore; }
  // Zero for a new level: the screens call this on restart and when leaving.
  void ResetScore() { SetScoreDisplay(0); }

  static void describe(eng::ClassBuilder<HUD>& b) {
    b.field("_scoreDisplay", &HUD::_scoreDisplay).field("_totalScore", &HUD::_totalScore);
  }

 private:
  void SetScoreDisplay(std::uint32_t score);
  void showScore();
};
