#pragma once
// The screen shown when a level ends in success.
#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/reflection.h"
#include "platform/rendering.h"
#include "platform/routine.h"
#include "world/foundation.h"

class LevelCompleteScript : public eng::Component {
  ENG_COMPONENT(LevelCompleteScript, eng::Component)
  static eng::Ref<LevelCompleteScript>& Instance(eng::Engine& engine) {
    return registeredInstance<LevelCompleteScript>(engine);
  }
  eng::Ref<eng::GameObject> LevelCompletePanel;
  eng::Ref<eng::GameObject> Star;
  eng::Ref<eng::GameObject> Score;
  std::vector<eng::SpriteRef> StarFill;
  eng::Ref<eng::GameObject> NextButton;
  eng::Ref<eng::GameObject> NextMapBanner;    // after a map's last level: the next map is open
  std::vector<eng::SoundClipRef> StarSounds;  // one per star as it fills

  void awake() override;
  void LevelcompleteUI();
  void LevelCompleteAd();
  void Next();
  void Restart();
  void Home();
  void Level();

  static void describe(eng::ClassBuilder<LevelCompleteScript>& b);

 private:
  // None after a map's last level, which shows the banner instead, where a map follows.
  void showWayOn();
  // Empty star images, the first `shown` of them shown.
  void showStars(std::int32_t shown);
  // One more filled star every half second, the rest shown empty.
  eng::Routine DelayStar(std::int32_t count);
  void fillStar(eng::GameObject& image, std::size_t index);
};
