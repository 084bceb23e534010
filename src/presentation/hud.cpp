#include "presentation/hud.h"

#include <string>

#include "platform/widgets.h"

void HUD::SetScoreDisplay(std::uint32_t score) {
  if (!_scoreDisplay) return;
  _totalScore = score;
  showScore();
}

void HUD::AddScore(std::uint32_t score) {
  _totalScore += score;
  showScore();
}

void HUD::showScore() {
  eng::GameObject* display = _scoreDisplay.get();
  if (!display) return;
  if (auto* label = display->getComponentInChildren<eng::Text>()) label->text = std::to_string(_totalScore);
}
