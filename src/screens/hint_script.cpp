/*
 * Offers a stored solution after repeated failures and draws its shot for the bird at rest on the
 * slingshot. Level set-up decides whether the button appears, and a press looks up the current
 * shot and has HintPath draw it. From then on update watches that drawing and hides the tap notice
 * once it is gone.
 */
#include "screens/hint_script.h"

#include "pieces/bird.h"
#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/setup_error.h"
#include "presentation/hint_path.h"
#include "screens/click_sound.h"
#include "screens/level_manager.h"
#include "world/game_world.h"
#include "world/level_entry.h"
#include "world/level_progress.h"
#include "world/world_events.h"

void HintScript::describe(eng::ClassBuilder<HintScript>& b) {
  b.field("HintButton", &HintScript::HintButton)
      .field("HintTap", &HintScript::HintTap)
      .op("ShowHint", &HintScript::ShowHint);
}

void HintScript::awake() {
  eng::requireField(*this, HintButton, "HintButton");
  WorldEvents::of(engine()).LevelSetUp.subscribe(*this, [this] { offer(); });
}

void HintScript::offer() {
  const ChosenLevel& chosen = ChosenLevel::of(engine());
  // The order matters: the entry is looked up only when there is a catalogue. Two failures in a
  // row still hide the button, the third brings it.
  const bool offered = chosen.hasCatalogue() && LevelProgress::failsInARow(engine()) >= kFailsBeforeHint &&
                       !eng::requireComponent<LevelManager>(chosen.entry(), "the level entry").hint().empty();
  HintButton->setActive(offered);
  if (eng::GameObject* tap = HintTap.get()) tap->setActive(false);
}

std::optional<Shot> HintScript::currentShot(BirdVorrel*& bird) const {
  GameWorldVorrel& world = GameWorldVorrel::Instance(engine());
  bird = world.GetCurrentBird();
  if (!bird || bird->IsFlying || bird->JumpToSlingshot || bird->IsDying) return std::nullopt;
  const auto line = eng::requireComponent<LevelManager>(ChosenLevel::of(engine()).entry(), "the level entry").hint();
  // Birds already used give the place in the line: 4 at the start and 3 available is index 1, the
  // second shot. A negative difference would wrap to a huge index, which the next check turns away
  // too.
  const auto index = static_cast<std::size_t>(world.BirdsAtStart() - world.GetBirdsAvailableAmount());
  if (index >= line.size()) return std::nullopt;
  return line[index];
}

void HintScript::ShowHint() {
  playClickSound(engine());
  BirdVorrel* bird = nullptr;
  const auto shot = currentShot(bird);
  // With no bird at rest, or no shot left in the line for it, the press only clicks.
  if (!shot) return;
  _path = &HintPath::Show(*bird, *shot);
  if (eng::GameObject* tap = HintTap.get()) tap->setActive(shot->tapAfter.has_value());
}

void HintScript::update() {
  if (eng::GameObject* tap = HintTap.get())
    if (!_path && tap->activeSelf()) tap->setActive(false);
}
