#pragma once
// The in-game screen: opens the playing interface, starts the chosen level, owns
// the pause button and the black overlay shown just before a result screen, and
// rates a completed level with one to three stars and saves them with its score.
#include <cstdint>

#include "platform/reflection.h"
#include "world/foundation.h"

class PlayingScript : public eng::Component {
  ENG_COMPONENT(PlayingScript, eng::Component)
  static eng::Ref<PlayingScript>& Instance(eng::Engine& engine) { return registeredInstance<PlayingScript>(engine); }
  eng::Ref<eng::GameObject> PlayingPanel;
  eng::Ref<eng::GameObject> GameController;
  eng::Ref<eng::GameObject> blackPanel;
  std::int32_t StarCount = 0;  // of the level rated last

  void awake() override;
  void fixedUpdate() override;
  // The argument has no effect.
  void PlayUI(int StageCount);
  void Pause();
  // Rates the current level of the current map by the score shown against its
  // reference score, and saves the whole result: stars, score, the map's totals
  // and what it opens.
  void Star();

  // Stars for a score against a reference score: a third or less one, two thirds or less two.
  static std::int32_t StarsFor(std::int32_t score, std::int32_t reference);

  static void describe(eng::ClassBuilder<PlayingScript>& b);
};
