#pragma once
// The map screen: one button per map with its lock, high score and a rating of
// one to three stars, all read from the progress store each time it opens.
#include <cstdint>
#include <vector>

#include "platform/reflection.h"
#include "platform/rendering.h"
#include "platform/widgets.h"
#include "world/foundation.h"

class NewLevelScript : public eng::Component {
  ENG_COMPONENT(NewLevelScript, eng::Component)
  static eng::Ref<NewLevelScript>& Instance(eng::Engine& engine) { return registeredInstance<NewLevelScript>(engine); }
  eng::Ref<eng::GameObject> NewlevelPanel;
  eng::Ref<eng::GameObject> Maps;  // child i: the button of map i
  std::vector<eng::SpriteRef> LevelFill;
  eng::SpriteRef Lock;
  std::vector<eng::SpriteRef> LockFill;
  std::vector<eng::SpriteRef> StarFill;  // filled, empty

  void awake() override;
  void NewLevelUI();
  void Back();

  // Map stars from the map's star sum: up to 10 one, up to 20 two, else three.
  static std::int32_t MapStars(std::int64_t starSum);

  static void describe(eng::ClassBuilder<NewLevelScript>& b);
};

class MapSelect : public eng::Component {
  ENG_COMPONENT(MapSelect, eng::Component)
  std::int32_t starsNum = 0;
  eng::Ref<eng::GameObject> locks;
  eng::Ref<eng::GameObject> panel;
  eng::Ref<eng::GameObject> map;
  eng::Ref<eng::Text> starsText;
  std::int32_t startNum = 0, endNum = 0;
  eng::Ref<eng::Text> HighScore;
  std::int32_t Counter = 0;
  std::vector<eng::SpriteRef> LevelFill;  // unlocked, locked
  eng::Ref<eng::GameObject> Star;         // children 0 to 2: the star images

  void Selected(int count);
  void panelSelect();
  bool unlocked() const;

  static void describe(eng::ClassBuilder<MapSelect>& b);
};
