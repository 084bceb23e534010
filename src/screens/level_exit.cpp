#include "screens/level_exit.h"

#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "presentation/hud.h"
#include "screens/click_sound.h"
#include "screens/home_script.h"
#include "screens/level_grid.h"
#include "screens/level_trees.h"
#include "screens/loading_script.h"
#include "screens/map_screen.h"
#include "screens/playing_script.h"
#include "screens/result_screen.h"
#include "screens/screen_instance.h"
#include "screens/world_teardown.h"
#include "world/game_world.h"

namespace level_exit {

namespace {

void clickAndResume(eng::Engine& engine, const Family& family) {
  playClickSound();
  if (family.resetsTimeScale) engine.time().setTimeScale(1);
}

void hideBlackPanel(const Family& family) {
  if (family.hidesBlackPanel) screenInstance(PlayingScript::Instance).blackPanel->setActive(false);
}

// Teardown, then the playing interface and the level trees go.
void leaveLevel(bool everyTree) {
  WorldTeardown();
  PlayingScript& playing = screenInstance(PlayingScript::Instance);
  playing.GameController->setActive(false);
  playing.PlayingPanel->setActive(false);
  NewLevelSelectParent& trees = screenInstance(NewLevelSelectParent::Instance);
  const std::int32_t map = screenInstance(NewLevelScript::Instance).MapCounter;
  for (std::int32_t m = 0; m < trees.mapCount(); ++m)
    if (everyTree || m == map)
      if (eng::GameObject* tree = trees.Levels[static_cast<std::size_t>(m)].get()) tree->setActive(false);
}

}  // namespace

void beginRestart(eng::Engine& engine, const Family& family) {
  clickAndResume(engine, family);
  hideBlackPanel(family);
  screenInstance(LoadingScript::Instance).LoadingUI();
  WorldTeardown();
  HUD::Instance().ResetScore();
}

eng::Routine DelayedStart(eng::Engine& engine, bool logBlocks) {
  co_await eng::seconds(0.5f);
  screenInstance(LoadingScript::Instance).LoadPanel->setActive(false);
  GameWorldVorrel& world = GameWorldVorrel::Instance();
  if (logBlocks)
    if (eng::GameObject* blocks = world._blocksTransform.get())
      engine.log().line("blocks before the restart: " + std::to_string(blocks->childCount()));
  world.TivGameWordUI();
}

void Restart(eng::Component& screen, const Family& family, eng::GameObject& ownPanel) {
  if (family.advertOnRestart) result_screen::askForAdvert(screen.engine());
  beginRestart(screen.engine(), family);
  screen.StartCoroutine(DelayedStart(screen.engine(), family.logsBlocksOnRestart));
  ownPanel.setActive(false);
}

void Home(eng::Component& screen, const Family& family, eng::GameObject& ownPanel) {
  clickAndResume(screen.engine(), family);
  hideBlackPanel(family);
  leaveLevel(false);
  screenInstance(HomeScript::Instance).HomeUI();
  ownPanel.setActive(false);
}

void Level(eng::Component& screen, const Family& family, eng::GameObject& ownPanel) {
  clickAndResume(screen.engine(), family);
  hideBlackPanel(family);
  leaveLevel(family.levelHidesEveryTree);
  screenInstance(NewParentScript::Instance).NewParentUI(screenInstance(NewLevelScript::Instance).MapCounter);
  ownPanel.setActive(false);
}

}  // namespace level_exit
