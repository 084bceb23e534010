#pragma once
// The level grid of one map: a button per level with its number, lock and
// stars, read from the progress store each time it opens.
#include <cstdint>
#include <vector>

#include "platform/reflection.h"
#include "platform/rendering.h"
#include "platform/widgets.h"
#include "world/foundation.h"

class NewParentScript : public eng::Component {
  ENG_COMPONENT(NewParentScript, eng::Component)
  static eng::Ref<NewParentScript>& Instance(eng::Engine& engine) {
    return registeredInstance<NewParentScript>(engine);
  }
  eng::Ref<eng::GameObject> NewParentPanel;
  std::vector<eng::Ref<eng::GameObject>> Panel;  // per map a page; its child 0 holds the level buttons
  std::vector<eng::SpriteRef> StarFill;          // filled, empty
  std::vector<eng::SpriteRef> NumberFill;        // unlocked, locked

  void awake() override;
  void NewParentUI(int count);
  void Back();
  // The level buttons of map m.
  eng::GameObject& levelButtons(std::int32_t map) const;

  static constexpr eng::Color kUnlockedNumber{3 / 255.0f, 99 / 255.0f, 155 / 255.0f, 1};
  static constexpr eng::Color kLockedNumber{212 / 255.0f, 148 / 255.0f, 63 / 255.0f, 1};

  static void describe(eng::ClassBuilder<NewParentScript>& b);
};

class LevelSelect : public eng::Component {
  ENG_COMPONENT(LevelSelect, eng::Component)
  static eng::Ref<LevelSelect>& Instance(eng::Engine& engine) { return registeredInstance<LevelSelect>(engine); }
  bool isSelect = false;
  eng::SpriteRef levelBG;
  eng::Ref<eng::GameObject> Star;  // children 0 to 2: the star images

  void awake() override;
  void Selected(int Level);

  static void describe(eng::ClassBuilder<LevelSelect>& b);

 private:
  eng::Ref<eng::Image> image;
};
