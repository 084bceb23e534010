/*
 * Takes the player out of a running level by one sequence shared between screens, with a Family
 * saying which steps apply. Restart keeps the chosen level, tears the world down under the loading
 * overlay and starts it again from a routine. Home and Level tear it down through leaveLevel and
 * then open another screen. The caller's own panel is hidden last.
 */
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
#include "world/level_entry.h"

namespace level_exit {

namespace {

void clickAndResume(eng::Engine& engine, const Family& family) {
  playClickSound(engine);
  // Time stopped by the pause must run again before DelayedStart, whose half second would
  // otherwise never pass.
  if (family.resetsTimeScale) engine.time().setTimeScale(1);
}

void hideBlackPanel(eng::Engine& engine, const Family& family) {
  if (family.hidesBlackPanel) screenInstance(PlayingScript::Instance(engine)).blackPanel->setActive(false);
}

// Teardown, then the playing interface and the level trees go.
void leaveLevel(eng::Engine& engine, bool everyTree) {
  WorldTeardown(engine);
  PlayingScript& playing = screenInstance(PlayingScript::Instance(engine));
  playing.GameController->setActive(false);
  playing.PlayingPanel->setActive(false);
  NewLevelSelectParent& trees = screenInstance(NewLevelSelectParent::Instance(engine));
  const std::int32_t map = ChosenLevel::of(engine).map;
  // With map 1 chosen out of 3, only tree 1 is switched off; everyTree switches off 0, 1 and 2. A
  // map without a tree is passed over.
  for (std::int32_t m = 0; m < trees.mapCount(); ++m)
    if (everyTree || m == map)
      if (eng::GameObject* tree = trees.Levels[static_cast<std::size_t>(m)].get()) tree->setActive(false);
}

}  // namespace

void beginRestart(eng::Engine& engine, const Family& family) {
  clickAndResume(engine, family);
  hideBlackPanel(engine, family);
  // The overlay covers the world before it is torn down, and stays until DelayedStart hides it.
  screenInstance(LoadingScript::Instance(engine)).LoadingUI();
  WorldTeardown(engine);
}

eng::Routine DelayedStart(eng::Engine& engine, bool logBlocks) {
  co_await eng::seconds(0.5f);
  screenInstance(LoadingScript::Instance(engine)).LoadPanel->setActive(false);
  GameWorldVorrel& world = GameWorldVorrel::Instance(engine);
  // Counted before the level starts again, so the number is of blocks still there after the
  // teardown.
  if (logBlocks)
    if (eng::GameObject* blocks = world._blocksTransform.get())
      engine.log().line("blocks before the restart: " + std::to_string(blocks->childCount()));
  world.TivGameWordUI();
}

void Restart(eng::Component& screen, const Family& family, eng::GameObject& ownPanel) {
  eng::Engine& engine = screen.engine();
  if (family.advertOnRestart) result_screen::askForAdvert(engine);
  beginRestart(engine, family);
  screen.StartCoroutine(DelayedStart(engine, family.logsBlocksOnRestart));
  ownPanel.setActive(false);
}

void Home(eng::Component& screen, const Family& family, eng::GameObject& ownPanel) {
  eng::Engine& engine = screen.engine();
  clickAndResume(engine, family);
  hideBlackPanel(engine, family);
  // HomeUI shows the first map's tree, so leaving has to come first: for a level of that map, the
  // other order would hide the scenery again.
  leaveLevel(engine, false);
  screenInstance(HomeScript::Instance(engine)).HomeUI();
  ownPanel.setActive(false);
}

void Level(eng::Component& screen, const Family& family, eng::GameObject& ownPanel) {
  eng::Engine& engine = screen.engine();
  clickAndResume(engine, family);
  hideBlackPanel(engine, family);
  leaveLevel(engine, family.levelHidesEveryTree);
  // The map number comes from ChosenLevel, so the grid opens on the map the player chose last.
  screenInstance(NewParentScript::Instance(engine)).NewParentUI(ChosenLevel::of(engine).map);
  ownPanel.setActive(false);
}

}  // namespace level_exit
