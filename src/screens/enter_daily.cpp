/*
 * Puts a daily level in play by recording it in ChosenLevel and switching the screens over to
 * playing. The record comes first, and code that later asks what is being played finds the day
 * there: LevelCompleteScript, for one, hides its next button when it is set.
 */
#include "screens/enter_daily.h"

#include <algorithm>

#include "platform/setup_error.h"
#include "screens/home_script.h"
#include "screens/level_grid.h"
#include "screens/level_manager.h"
#include "screens/level_trees.h"
#include "screens/map_screen.h"
#include "screens/playing_script.h"
#include "screens/screen_instance.h"
#include "world/level_entry.h"

void EnterDaily(eng::Engine& engine, eng::GameObject& entry, const std::string& date, std::int32_t look) {
  ChosenLevel::of(engine).daily = ChosenLevel::Daily{&entry, date};
  NewLevelSelectParent& trees = screenInstance(NewLevelSelectParent::Instance(engine));
  // A map's tree carries its scenery; the date picks one, so days look apart.
  const std::int32_t shown = look % std::max<std::int32_t>(1, trees.mapCount());
  // With 3 maps a look of 5 shows index 2. The loop sets the other trees too, so one left on from
  // an earlier level goes as the picked one comes.
  for (std::int32_t m = 0; m < trees.mapCount(); ++m)
    if (eng::GameObject* t = trees.Levels[static_cast<std::size_t>(m)].get()) t->setActive(m == shown);
  if (HomeScript* home = HomeScript::Instance(engine).get()) home->HomePanel->setActive(false);
  screenInstance(NewLevelScript::Instance(engine)).NewlevelPanel->setActive(false);
  screenInstance(NewParentScript::Instance(engine)).NewParentPanel->setActive(false);
  screenInstance(PlayingScript::Instance(engine)).PlayUI(0);
  eng::requireComponent<LevelManager>(entry, "the daily level's entry").ScoreMethod();
}
