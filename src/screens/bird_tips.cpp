/*
 * Queues the tips due at a level and shows them one at a time in a single panel. The level set-up
 * event rebuilds the queue from the maps' level entries and the store, showNext displays its
 * front, and Close stores that tip as read and moves on. The queue holds indices into the three
 * parallel lists, and an empty queue hides the panel.
 */
#include "screens/bird_tips.h"

#include <algorithm>

#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/setup_error.h"
#include "platform/store.h"
#include "platform/widgets.h"
#include "presentation/label.h"
#include "screens/click_sound.h"
#include "screens/level_manager.h"
#include "screens/level_trees.h"
#include "screens/progress_keys.h"
#include "screens/screen_instance.h"
#include "world/world_events.h"

void BirdTipScript::describe(eng::ClassBuilder<BirdTipScript>& b) {
  using T = BirdTipScript;
  b.field("TipPanel", &T::TipPanel)
      .field("TipPicture", &T::TipPicture)
      .field("TipWords", &T::TipWords)
      .field("Birds", &T::Birds)
      .field("Pictures", &T::Pictures)
      .field("Words", &T::Words)
      .op("Close", &T::Close);
}

namespace {

// An entry without a LevelManager counts as having no birds, and empty template slots are skipped
// before their name is read.
bool hasBird(const eng::GameObject& entry, const std::string& bird) {
  const auto* manager = entry.getComponent<LevelManager>();
  return manager && std::any_of(manager->BirdsPrefab.begin(), manager->BirdsPrefab.end(),
                                [&](const eng::TemplateRef& t) { return t && t->name() == bird; });
}

// The first level entry of all maps, in the order they are played, that has the bird.
const eng::GameObject* firstWith(const NewLevelSelectParent& trees, const std::string& bird) {
  // A bird in the fifth level of the first map and the first level of the second yields the
  // former, so its tip is due there alone. A bird found nowhere gives null, which matches no
  // entry.
  for (std::int32_t m = 0; m < trees.mapCount(); ++m) {
    const eng::GameObject& entries = trees.entries(m);
    for (std::size_t l = 0; l < entries.childCount(); ++l)
      if (hasBird(entries.child(l), bird)) return &entries.child(l);
  }
  return nullptr;
}

}  // namespace

void BirdTipScript::awake() {
  eng::requireField(*this, TipPanel, "TipPanel");
  // One index serves the three lists in showNext without a range check, so unequal lengths are
  // refused here.
  if (Pictures.size() != Birds.size() || Words.size() != Birds.size())
    throw eng::SetupError("BirdTipScript needs a picture and words for each of its birds");
  WorldEvents::of(engine()).LevelSetUp.subscribe(*this, [this] { levelSetUp(); });
}

void BirdTipScript::levelSetUp() {
  // Tips left open at the previous level must not carry over; not being stored, they return when
  // their own level is set up again.
  pending_.clear();
  if (HasLevelTrees()) {
    const NewLevelSelectParent& trees = screenInstance(NewLevelSelectParent::Instance);
    const eng::GameObject& entry = CurrentLevelEntry();
    const eng::Store& store = engine().store();
    for (std::size_t i = 0; i < Birds.size(); ++i)
      if (firstWith(trees, Birds[i]) == &entry && progress_keys::read(store, progress_keys::Tip(Birds[i])) == 0)
        pending_.push_back(i);
  }
  showNext();
}

void BirdTipScript::showNext() {
  TipPanel->setActive(!pending_.empty());
  if (pending_.empty()) return;
  const std::size_t tip = pending_.front();
  if (eng::GameObject* picture = TipPicture.get())
    if (auto* image = picture->getComponent<eng::Image>()) image->sprite = Pictures[tip];
  if (eng::GameObject* words = TipWords.get())
    if (eng::Text* label = labelOf(*words)) label->text = Words[tip];
}

void BirdTipScript::Close() {
  playClickSound();
  if (pending_.empty()) return;
  // The key comes from the front index, so the tip is stored before that index is removed.
  engine().store().setInt(progress_keys::Tip(Birds[pending_.front()]), 1);
  pending_.erase(pending_.begin());
  showNext();
}
