/*
 * Shows a bird's tip while it waits on the slingshot, by looking at the current bird in each
 * `update`. With no tip up, a settled bird is looked up once through `tipForTurn`, and `show`
 * opens the panel; with one up, the launch or loss of its bird calls `close`, as the button does
 * through `CloseTip`. Closed kinds wait in `_unstored` until an event has `keepClosed` write them,
 * and until then `_closed` is what stops a second bird of the kind from showing the tip again.
 */
#include "screens/tip_script.h"

#include <algorithm>

#include "pieces/bird.h"
#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/setup_error.h"
#include "platform/store.h"
#include "platform/widgets.h"
#include "presentation/label.h"
#include "screens/click_sound.h"
#include "screens/level_manager.h"
#include "world/game_world.h"
#include "world/level_entry.h"
#include "world/progress_keys.h"
#include "world/world_events.h"

void TipScript::describe(eng::ClassBuilder<TipScript>& b) {
  b.field("TipPanel", &TipScript::TipPanel)
      .field("TipPicture", &TipScript::TipPicture)
      .field("TipText", &TipScript::TipText)
      .field("Tips", &TipScript::Tips)
      .op("CloseTip", &TipScript::CloseTip);
}

void TipScript::awake() {
  eng::requireField(*this, TipPanel, "TipPanel");
  _closed.reserve(Tips.size());
  _unstored.reserve(Tips.size());
  // A tip shows in play: its label has room for the longest from the start.
  if (eng::GameObject* text = TipText.get())
    if (eng::Text* label = labelOf(*text))
      for (const BirdTip& tip : Tips) label->text.reserve(tip.Text.size());
  WorldEvents& events = WorldEvents::of(engine());
  events.BlackOverlay.subscribe(*this, [this] { keepClosed(); });
  events.LevelSetUp.subscribe(*this, [this] {
    keepClosed();
    // The closed kinds are in the store by now, so `tipForTurn` finds them there; an emptied list
    // lets a tip return once its stored mark is reset.
    _closed.clear();
    _looked = nullptr;
    _shown = nullptr;
    TipPanel->setActive(false);
  });
}

void TipScript::update() {
  if (!GameWorldVorrel::Exists(engine())) return;
  GameWorldVorrel& world = GameWorldVorrel::Instance(engine());
  BirdVorrel* bird = world.GetCurrentBird();
  if (_shown) {
    // Launched, or gone: its power is the player's now.
    if (!_shownFor || _shownFor->IsFlying || _shownFor.get() != bird) close();
    return;
  }
  if (!bird || bird->JumpToSlingshot || bird->IsFlying || _looked.get() == bird) return;
  // Marked before the lookup, so a bird without a tip is not looked up again in each update, and
  // one whose tip the button closed does not get it back.
  _looked = bird;
  if (const BirdTip* tip = tipForTurn()) show(*tip, *bird);
}

const BirdTip* TipScript::tipForTurn() const {
  const ChosenLevel& chosen = ChosenLevel::of(engine());
  if (!chosen.hasCatalogue()) return nullptr;
  const GameWorldVorrel& world = GameWorldVorrel::Instance(engine());
  const auto& queue = eng::requireComponent<LevelManager>(chosen.entry(), "the level entry").BirdsPrefab;
  // The birds used so far give the place in the queue: 4 at the start and 3 left is turn 1, the
  // second bird. A negative difference would become a huge size_t, which the range check below
  // turns away.
  const auto turn = static_cast<std::size_t>(world.BirdsAtStart() - world.GetBirdsAvailableAmount());
  if (turn >= queue.size() || !queue[turn]) return nullptr;
  const std::string& kind = queue[turn]->name();
  auto tip = std::find_if(Tips.begin(), Tips.end(), [&](const BirdTip& t) { return t.Bird == kind; });
  if (tip == Tips.end() || std::find(_closed.begin(), _closed.end(), kind) != _closed.end()) return nullptr;
  return progress_keys::read(engine().store(), progress_keys::Tip(kind)) == 0 ? &*tip : nullptr;
}

void TipScript::show(const BirdTip& tip, BirdVorrel& bird) {
  // Points into `Tips`, so that list must not change while a tip is up.
  _shown = &tip;
  _shownFor = &bird;
  TipPanel->setActive(true);
  if (eng::GameObject* picture = TipPicture.get())
    if (auto* image = picture->getComponent<eng::Image>()) image->sprite = tip.Picture;
  if (eng::GameObject* text = TipText.get())
    if (eng::Text* label = labelOf(*text)) label->text = tip.Text;
}

void TipScript::close() {
  if (!_shown) return;
  _closed.push_back(_shown->Bird);
  _unstored.push_back(_shown->Bird);
  _shown = nullptr;
  TipPanel->setActive(false);
}

void TipScript::keepClosed() {
  // Emptying the list afterwards means that the second of the two events writes nothing again.
  for (const std::string& kind : _unstored) engine().store().setInt(progress_keys::Tip(kind), 1);
  _unstored.clear();
}

void TipScript::CloseTip() {
  playClickSound(engine());
  close();
}
