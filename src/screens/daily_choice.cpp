/*
 * Switches from the menus to a daily level, and keeps the best result of a date in the store.
 * EnterDaily records the choice first, then shows one map's tree as scenery, closes the menu
 * panels, opens the playing interface and calls the entry's LevelManager. Saving is separate and
 * works by date alone.
 */
#include "screens/daily_choice.h"

#include <algorithm>

#include "platform/store.h"
#include "screens/home_script.h"
#include "screens/level_grid.h"
#include "screens/level_manager.h"
#include "screens/level_trees.h"
#include "screens/map_screen.h"
#include "screens/playing_script.h"
#include "screens/screen_instance.h"

void EnterDaily(eng::Engine& engine, eng::GameObject& entry, const std::string& date, std::int32_t look) {
  DailyChoice& choice = DailyChoice::of(engine);
  NewLevelSelectParent& trees = screenInstance(NewLevelSelectParent::Instance(engine));
  choice.entry = &entry;
  choice.date = date;
  // With 4 maps a look of 10 gives 10 % 4 = 2, the third map; the lower bound of 1 avoids a
  // division by zero when there are no maps.
  choice.look = look % std::max<std::int32_t>(1, trees.mapCount());
  for (std::int32_t m = 0; m < trees.mapCount(); ++m)
    if (eng::GameObject* t = trees.Levels[static_cast<std::size_t>(m)].get()) t->setActive(m == choice.look);
  if (HomeScript* home = HomeScript::Instance(engine).get()) home->HomePanel->setActive(false);
  screenInstance(NewLevelScript::Instance(engine)).NewlevelPanel->setActive(false);
  screenInstance(NewParentScript::Instance(engine)).NewParentPanel->setActive(false);
  screenInstance(PlayingScript::Instance(engine)).PlayUI(0);
  if (auto* manager = entry.getComponent<LevelManager>()) manager->ScoreMethod();
}

namespace daily_keys {

std::string Stars(const std::string& date) { return "K_DailyStars" + date; }
std::string Score(const std::string& date) { return "K_DailyScore" + date; }

void save(eng::Store& store, const std::string& date, std::int32_t stars, std::int32_t score) {
  // Stored 2 stars and a new 3 give 3, while stored 3 and a new 1 stay at 3; stars are then held
  // to 0..3 and the score to at least 0.
  store.setInts({{Stars(date), std::clamp(std::max(store.getInt(Stars(date), 0), stars), 0, 3)},
                 {Score(date), std::max({store.getInt(Score(date), 0), score, 0})}});
}

}  // namespace daily_keys
