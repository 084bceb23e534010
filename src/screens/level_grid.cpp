/*
 * Draws one map's level buttons and answers presses on them. NewParentUI reads progress from the
 * store and records the outcome in the button sprites: NumberFill[0] marks an open level,
 * NumberFill[1] a locked one. LevelSelect::Selected reads that sprite back rather than the store,
 * so a page has to be drawn by NewParentUI before its buttons can be pressed. An open level goes
 * into ChosenLevel and on to NewLevelSelectParent, while a locked one is logged and shaken.
 */
#include "screens/level_grid.h"

#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/setup_error.h"
#include "platform/store.h"
#include "platform/widgets.h"
#include "presentation/label.h"
#include "screens/button_image.h"
#include "screens/click_sound.h"
#include "screens/level_trees.h"
#include "screens/map_screen.h"
#include "screens/screen_instance.h"
#include "screens/shaker.h"
#include "world/level_entry.h"
#include "world/progress_keys.h"

void NewParentScript::describe(eng::ClassBuilder<NewParentScript>& b) {
  using N = NewParentScript;
  b.field("NewParentPanel", &N::NewParentPanel)
      .field("Panel", &N::Panel)
      .field("StarFill", &N::StarFill)
      .field("NumberFill", &N::NumberFill)
      .op("NewParentUI", &N::NewParentUI)
      .op("Back", &N::Back);
}

void LevelSelect::describe(eng::ClassBuilder<LevelSelect>& b) {
  b.field("isSelect", &LevelSelect::isSelect)
      .field("levelBG", &LevelSelect::levelBG)
      .field("Star", &LevelSelect::Star)
      .op("Selected", &LevelSelect::Selected);
}

void NewParentScript::awake() {
  Instance(engine()) = this;
  eng::requireField(*this, NewParentPanel, "NewParentPanel");
  // Indices 0 and 1 of both lists are used unchecked from here on.
  if (StarFill.size() < 2 || NumberFill.size() < 2)
    throw eng::SetupError("NewParentScript needs two StarFill and two NumberFill sprites");
}

// The range test runs before Panel is indexed, and an empty reference or a page without children
// is refused too. Callers may therefore use Panel[map] directly once this has returned. The map
// screen also counts a map's levels through it.
eng::GameObject& NewParentScript::levelButtons(std::int32_t map) const {
  if (map < 0 || static_cast<std::size_t>(map) >= Panel.size() || !Panel[static_cast<std::size_t>(map)] ||
      Panel[static_cast<std::size_t>(map)]->childCount() == 0)
    throw eng::SetupError("NewParentScript has no page of level buttons for map " + std::to_string(map));
  return Panel[static_cast<std::size_t>(map)]->child(0);
}

void NewParentScript::NewParentUI(int count) {
  eng::Store& store = engine().store();
  eng::GameObject& buttons = levelButtons(count);
  const std::int32_t unlockedUpTo =
      progress_keys::openLevel(store, count, static_cast<std::int32_t>(buttons.childCount()));
  NewParentPanel->setActive(true);
  // Every button starts locked, so nothing from the map or progress drawn before survives.
  for (std::size_t i = 0; i < buttons.childCount(); ++i) buttonImage(buttons.child(i)).sprite = NumberFill[1];
  // The bound is inclusive: with unlockedUpTo 2 and five buttons, 1 and 2 open here, 0 opens
  // below, and 3 and 4 stay locked.
  for (std::int32_t i = 1; i <= unlockedUpTo && static_cast<std::size_t>(i) < buttons.childCount(); ++i)
    buttonImage(buttons.child(static_cast<std::size_t>(i))).sprite = NumberFill[0];
  // The first level is open whatever the store holds.
  if (buttons.childCount() > 0) buttonImage(buttons.child(0)).sprite = NumberFill[0];
  for (std::size_t i = 0; i < buttons.childCount(); ++i) {
    eng::GameObject& button = buttons.child(i);
    if (button.childCount() < 3)
      throw eng::SetupError("the level button \"" + button.name() + "\" needs a number, an open and a locked face");
    // Number colour and faces follow from the sprite set above, so they agree with what Selected
    // will decide.
    const bool open = buttonImage(button).sprite == NumberFill[0];
    if (eng::Text* number = labelOf(button.child(0))) number->color = open ? kUnlockedNumber : kLockedNumber;
    button.child(1).setActive(open);
    button.child(2).setActive(!open);
  }
  for (auto& page : Panel)
    if (eng::GameObject* p = page.get()) p->setActive(false);
  Panel[static_cast<std::size_t>(count)]->setActive(true);
  for (std::size_t i = 0; i < buttons.childCount(); ++i) {
    auto* select = buttons.child(i).getComponent<LevelSelect>();
    eng::GameObject* stars = select ? select->Star.get() : nullptr;
    if (!stars) continue;
    // With 2 earned, images 0 and 1 get the filled sprite and image 2 the empty one.
    const std::int32_t earned = progress_keys::stars(store, count, static_cast<std::int32_t>(i));
    for (std::size_t s = 0; s < 3 && s < stars->childCount(); ++s)
      if (auto* image = stars->child(s).getComponent<eng::Image>())
        image->sprite = static_cast<std::int32_t>(s) < earned ? StarFill[0] : StarFill[1];
  }
}

void NewParentScript::Back() {
  playClickSound(engine());
  screenInstance(NewLevelScript::Instance(engine())).NewLevelUI();
  NewParentPanel->setActive(false);
}

void LevelSelect::awake() {
  // Each LevelSelect that wakes replaces the last, so Instance does not tell which button was
  // pressed.
  Instance(engine()) = this;
  image = gameObject().getComponent<eng::Image>();
}

// Level is the 0-based button index within the map held in ChosenLevel; only the log line adds
// one.
void LevelSelect::Selected(int Level) {
  playClickSound(engine());
  NewParentScript& grid = screenInstance(NewParentScript::Instance(engine()));
  ChosenLevel& chosen = ChosenLevel::of(engine());
  eng::GameObject& buttons = grid.levelButtons(chosen.map);
  if (Level < 0 || static_cast<std::size_t>(Level) >= buttons.childCount())
    throw eng::SetupError("LevelSelect.Selected(" + std::to_string(Level) + ") has no level button");
  eng::GameObject& button = buttons.child(static_cast<std::size_t>(Level));
  if (buttonImage(button).sprite != grid.NumberFill[0]) {
    engine().log().line("level " + std::to_string(Level + 1) + " is locked");
    Shaker::ShakeButton(button);
    return;
  }
  // Must be set before the call below, which ends up picking the background and level entry from
  // it.
  chosen.level = Level;
  screenInstance(NewLevelSelectParent::Instance(engine())).NewLevelSelectParentUI();
}
