/*
 * Presents a finished level: its score, stars filling one after another, and the way on to the
 * next level or map. The end of a level reaches LevelcompleteUI, which asks for an advert and
 * passes on to LevelCompleteAd. That clears what the last result left on the panel, opens it, and
 * starts the stars and showWayOn only for a level that has stars in the progress. Next advances
 * ChosenLevel itself, while the other exits go straight to level_exit.
 */
#include "screens/level_complete_script.h"

#include "audio/audio_manager.h"
#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/routine.h"
#include "platform/setup_error.h"
#include "platform/widgets.h"
#include "presentation/hud.h"
#include "presentation/label.h"
#include "screens/level_exit.h"
#include "screens/level_grid.h"
#include "screens/level_manager.h"
#include "screens/level_trees.h"
#include "screens/map_screen.h"
#include "screens/playing_script.h"
#include "screens/result_screen.h"
#include "screens/screen_instance.h"
#include "world/level_entry.h"
#include "world/level_progress.h"
#include "world/world_events.h"

void LevelCompleteScript::describe(eng::ClassBuilder<LevelCompleteScript>& b) {
  using L = LevelCompleteScript;
  b.field("LevelCompletePanel", &L::LevelCompletePanel)
      .field("Star", &L::Star)
      .field("Score", &L::Score)
      .field("StarFill", &L::StarFill)
      .field("NextButton", &L::NextButton)
      .field("NextMapBanner", &L::NextMapBanner)
      .field("StarSounds", &L::StarSounds)
      .op("LevelcompleteUI", &L::LevelcompleteUI)
      .op("LevelCompleteAd", &L::LevelCompleteAd)
      .op("Next", &L::Next)
      .op("Restart", &L::Restart)
      .op("Home", &L::Home)
      .op("Level", &L::Level);
}

void LevelCompleteScript::awake() {
  Instance(engine()) = this;
  eng::requireField(*this, LevelCompletePanel, "LevelCompletePanel");
  WorldEvents& events = WorldEvents::of(engine());
  // A level given up ends here too, not on the game-over screen, which listens for LevelFailed
  // alone.
  result_screen::listen(*this, LevelCompletePanel, {&events.LevelCleared, &events.LevelGivenUp},
                        [this] { LevelcompleteUI(); });
}

void LevelCompleteScript::LevelcompleteUI() {
  result_screen::askForAdvert(engine());
  LevelCompleteAd();
}

void LevelCompleteScript::LevelCompleteAd() {
  const LevelProgress& progress = LevelProgress::of(engine());
  if (eng::GameObject* score = Score.get())
    if (eng::Text* label = labelOf(*score)) label->text = std::to_string(progress.score());
  // Stars and banner are cleared before the panel opens, so nothing from the previous result
  // shows; for a level without stars they then stay hidden.
  showStars(0);
  if (eng::GameObject* banner = NextMapBanner.get()) banner->setActive(false);
  result_screen::show(*this, LevelCompletePanel);
  // A level placed by hand in its own scene has no place in the progress.
  if (const auto stars = progress.stars()) {
    StartCoroutine(DelayStar(*stars));
    showWayOn();
  }
}

void LevelCompleteScript::showWayOn() {
  const ChosenLevel& chosen = ChosenLevel::of(engine());
  // The day has one level, and opens no map.
  if (chosen.daily) return NextButton->setActive(false);
  const auto levels =
      static_cast<std::int32_t>(screenInstance(NewLevelSelectScript::Instance(engine())).LevelBG.size());
  // Levels count from 0: with 20 items in LevelBG, level 19 is the last and the next button goes.
  const bool last = chosen.level == levels - 1;
  if (eng::GameObject* next = NextButton.get()) next->setActive(!last);
  eng::GameObject* banner = NextMapBanner.get();
  if (!banner) return;
  // After the last level of map 0, opened is 1: the banner appears if there are at least 2 maps,
  // and reads "Map 2 is open!" because its text counts from 1.
  const std::int32_t opened = chosen.map + 1;
  banner->setActive(last && opened < chosen.catalogue().mapCount());
  if (eng::Text* label = labelOf(*banner)) label->text = "Map " + std::to_string(opened + 1) + " is open!";
}

void LevelCompleteScript::showStars(std::int32_t filled) {
  eng::GameObject* stars = Star.get();
  if (!stars) return;
  // Sprite 0 is the filled star and sprite 1 the empty one. fillStar reads sprite 0 unchecked,
  // relying on this test having run first.
  if (StarFill.size() < 2) throw eng::SetupError("LevelCompleteScript needs two StarFill sprites");
  for (std::size_t i = 0; i < 3 && i < stars->childCount(); ++i) {
    eng::GameObject& image = stars->child(i);
    image.setActive(static_cast<std::int32_t>(i) < filled);
    if (auto* picture = image.getComponent<eng::Image>()) picture->sprite = StarFill[1];
  }
}

// With a count of 2 the first star fills at once, the second after 0.5 s, and the third image
// appears empty after 1 s. A count of 0 ends the routine at once, leaving the images hidden as
// showStars(0) left them.
eng::Routine LevelCompleteScript::DelayStar(std::int32_t count) {
  eng::Ref<eng::GameObject> stars = Star;
  if (!stars || count < 1 || count > 3) co_return;
  for (std::size_t i = 0; i < 3 && i < stars->childCount(); ++i) {
    if (i > 0) co_await eng::seconds(0.5f);
    // The star object may be destroyed during the wait, so the reference is tested again after
    // each one.
    if (!stars) co_return;
    eng::GameObject& image = stars->child(i);
    image.setActive(true);
    if (static_cast<std::int32_t>(i) < count) fillStar(image, i);
  }
}

void LevelCompleteScript::fillStar(eng::GameObject& image, std::size_t index) {
  if (auto* picture = image.getComponent<eng::Image>()) picture->sprite = StarFill[0];
  // A star without a sound of its own still fills, silently.
  if (index < StarSounds.size())
    if (auto* audio = Quorvane::AudioManager::Singleton(engine()))
      audio->PlaySoundOn(audio->m_SoundAudioSource.get(), StarSounds[index]);
}

void LevelCompleteScript::Next() {
  level_exit::beginRestart(engine(), level_exit::kLevelComplete);
  ChosenLevel& chosen = ChosenLevel::of(engine());
  // Advanced before the entry is asked for, so that the entry and the delayed start both concern
  // the next level. showWayOn hides the button on a map's last level, which keeps the number
  // inside the map.
  ++chosen.level;
  eng::GameObject& entries = screenInstance(NewLevelSelectParent::Instance(engine())).entries(chosen.map);
  // The map's entries go off first, so that just the one moved on to is active.
  for (std::size_t i = 0; i < entries.childCount(); ++i) entries.child(i).setActive(false);
  eng::GameObject& entry = chosen.entry();
  entry.setActive(true);
  // The entry moved on to, not whichever manager woke last.
  eng::requireComponent<LevelManager>(entry, "the level entry").ScoreMethod();
  StartCoroutine(level_exit::DelayedStart(engine(), false));
  LevelCompletePanel->setActive(false);
}

void LevelCompleteScript::Restart() {
  level_exit::Restart(*this, level_exit::kLevelComplete, *LevelCompletePanel.get());
}

void LevelCompleteScript::Home() { level_exit::Home(*this, level_exit::kLevelComplete, *LevelCompletePanel.get()); }

void LevelCompleteScript::Level() { level_exit::Level(*this, level_exit::kLevelComplete, *LevelCompletePanel.get()); }
