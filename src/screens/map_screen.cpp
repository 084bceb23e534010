/*
 * Draws the map buttons from stored progress and handles presses on them. NewLevelUI gives open
 * maps the LevelFill[0] sprite, and MapSelect::unlocked reads that sprite, so both the faces and
 * the press handling depend on NewLevelUI having run. Pressing an open map stores it in
 * ChosenLevel, opens its level grid and closes this screen. Scores and stars need level counts
 * from that grid, so NewParentScript has to be present too.
 */
#include "screens/map_screen.h"

#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/setup_error.h"
#include "platform/store.h"
#include "screens/button_image.h"
#include "screens/click_sound.h"
#include "screens/home_script.h"
#include "screens/level_grid.h"
#include "screens/screen_instance.h"
#include "screens/shaker.h"
#include "world/level_entry.h"
#include "world/progress_keys.h"

void NewLevelScript::describe(eng::ClassBuilder<NewLevelScript>& b) {
  using N = NewLevelScript;
  b.field("NewlevelPanel", &N::NewlevelPanel)
      .field("Maps", &N::Maps)
      .field("LevelFill", &N::LevelFill)
      .field("Lock", &N::Lock)
      .field("LockFill", &N::LockFill)
      .field("StarFill", &N::StarFill)
      .op("NewLevelUI", &N::NewLevelUI)
      .op("Back", &N::Back);
}

void MapSelect::describe(eng::ClassBuilder<MapSelect>& b) {
  using M = MapSelect;
  b.field("starsNum", &M::starsNum)
      .field("locks", &M::locks)
      .field("panel", &M::panel)
      .field("map", &M::map)
      .field("starsText", &M::starsText)
      .field("startNum", &M::startNum)
      .field("endNum", &M::endNum)
      .field("HighScore", &M::HighScore)
      .field("Counter", &M::Counter)
      .field("LevelFill", &M::LevelFill)
      .field("Star", &M::Star)
      .op("Selected", &M::Selected)
      .op("panelSelect", &M::panelSelect);
}

namespace {

// The size check here lets callers index LevelFill at 0 and 1 directly.
MapSelect& mapSelectOf(const eng::GameObject& button) {
  MapSelect* select = &eng::requireComponent<MapSelect>(button, "the map button");
  if (select->LevelFill.size() < 2)
    throw eng::SetupError("MapSelect on \"" + button.name() + "\" needs two LevelFill sprites");
  return *select;
}

// As many as the map's page of the level grid has buttons.
std::int32_t levelsOf(eng::Engine& engine, std::int32_t map) {
  // levelButtons throws for a map without a page, so each map button needs a matching page in the
  // grid before the screen can be drawn.
  return static_cast<std::int32_t>(screenInstance(NewParentScript::Instance(engine)).levelButtons(map).childCount());
}

// With filled 2 the images get fill[0], fill[0], fill[1]; with 0 all are empty. The fill list must
// hold two sprites, and children without an Image are passed over.
void fillStars(eng::GameObject& stars, int filled, const std::vector<eng::SpriteRef>& fill) {
  for (std::size_t i = 0; i < 3 && i < stars.childCount(); ++i)
    if (auto* image = stars.child(i).getComponent<eng::Image>())
      image->sprite = fill[static_cast<int>(i) < filled ? 0 : 1];
}

}  // namespace

void NewLevelScript::awake() {
  Instance(engine()) = this;
  eng::requireField(*this, NewlevelPanel, "NewlevelPanel");
  eng::requireField(*this, Maps, "Maps");
  if (StarFill.size() < 2) throw eng::SetupError("NewLevelScript needs two StarFill sprites");
}

// Sums of 10, 11, 20 and 21 give 1, 2, 2 and 3 stars. Even a sum of 0 gives one.
std::int32_t NewLevelScript::MapStars(std::int64_t starSum) { return starSum <= 10 ? 1 : starSum <= 20 ? 2 : 3; }

void NewLevelScript::NewLevelUI() {
  eng::Store& store = engine().store();
  const std::int32_t unlockedUpTo = progress_keys::openMap(store);
  eng::GameObject& maps = *Maps.get();
  NewlevelPanel->setActive(true);
  const auto count = static_cast<std::int32_t>(maps.childCount());
  for (std::int32_t i = 0; i < count; ++i) {
    eng::GameObject& button = maps.child(static_cast<std::size_t>(i));
    MapSelect& select = mapSelectOf(button);
    // All buttons are locked first and opened again below, so an earlier drawing leaves no map
    // open by mistake.
    buttonImage(button).sprite = select.LevelFill[1];
    if (eng::Text* label = select.HighScore.get())
      label->text = std::to_string(progress_keys::mapScore(store, i, levelsOf(engine(), i)));
  }
  // Inclusive: unlockedUpTo 1 with four maps opens buttons 0 and 1.
  for (std::int32_t i = 0; i <= unlockedUpTo && i < count; ++i)
    buttonImage(maps.child(static_cast<std::size_t>(i))).sprite =
        mapSelectOf(maps.child(static_cast<std::size_t>(i))).LevelFill[0];
  // The first map is open whatever the store holds.
  if (count > 0) buttonImage(maps.child(0)).sprite = mapSelectOf(maps.child(0)).LevelFill[0];
  for (std::int32_t i = 0; i < count; ++i) {
    eng::GameObject& button = maps.child(static_cast<std::size_t>(i));
    // Has to follow the sprite passes above, since unlocked() looks at nothing but the sprite.
    const bool open = mapSelectOf(button).unlocked();
    if (button.childCount() < 2)
      throw eng::SetupError("the map button \"" + button.name() + "\" needs an open and a locked face");
    button.child(0).setActive(open);
    button.child(1).setActive(!open);
    // Child 3 of the open face is emptied before the rating pass below, which would otherwise be
    // undone wherever Star refers to the same object.
    if (open && button.child(0).childCount() > 3) fillStars(button.child(0).child(3), 0, StarFill);
  }
  // Maps beyond unlockedUpTo get no rating, as MapStars would give them at least one star.
  for (std::int32_t i = 0; i <= unlockedUpTo && i < count; ++i) {
    MapSelect& select = mapSelectOf(maps.child(static_cast<std::size_t>(i)));
    if (eng::GameObject* stars = select.Star.get())
      fillStars(*stars, MapStars(progress_keys::mapStars(store, i, levelsOf(engine(), i))), StarFill);
  }
}

void NewLevelScript::Back() {
  playClickSound(engine());
  screenInstance(HomeScript::Instance(engine())).HomeUI();
  NewlevelPanel->setActive(false);
}

// A button without an Image or without LevelFill sprites counts as locked.
bool MapSelect::unlocked() const {
  auto* image = gameObject().getComponent<eng::Image>();
  return image && !LevelFill.empty() && image->sprite == LevelFill[0];
}

// The count argument is the 0-based index of the pressed button among the children of Maps, not a
// number of maps.
void MapSelect::Selected(int count) {
  playClickSound(engine());
  NewLevelScript& screen = screenInstance(NewLevelScript::Instance(engine()));
  eng::GameObject& maps = *screen.Maps.get();
  if (count < 0 || static_cast<std::size_t>(count) >= maps.childCount())
    throw eng::SetupError("MapSelect.Selected(" + std::to_string(count) + ") has no map button");
  eng::GameObject& button = maps.child(static_cast<std::size_t>(count));
  if (!mapSelectOf(button).unlocked()) {
    engine().log().line("map " + std::to_string(count + 1) + " is locked");
    Shaker::ShakeButton(button);
    return;
  }
  // LevelSelect::Selected later takes its map from here, so it must match the page opened on the
  // next line.
  ChosenLevel::of(engine()).map = count;
  screenInstance(NewParentScript::Instance(engine())).NewParentUI(count);
  // Closed last: if the grid throws for this map, the map screen is still open.
  screen.NewlevelPanel->setActive(false);
}

// Either reference may be empty and is then skipped.
void MapSelect::panelSelect() {
  if (eng::GameObject* p = panel.get()) p->setActive(false);
  if (eng::GameObject* m = map.get()) m->setActive(true);
}
