#include "screens/playing_script.h"

#include <charconv>
#include <optional>
#include <string>

#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/setup_error.h"
#include "platform/store.h"
#include "presentation/hud.h"
#include "presentation/label.h"
#include "screens/click_sound.h"
#include "screens/daily_choice.h"
#include "screens/gameover_script.h"
#include "screens/level_complete_script.h"
#include "screens/level_grid.h"
#include "screens/level_manager.h"
#include "screens/level_trees.h"
#include "screens/map_screen.h"
#include "screens/pause_script.h"
#include "screens/progress_keys.h"
#include "screens/screen_instance.h"
#include "world/game_world.h"
#include "world/world_events.h"

void PlayingScript::describe(eng::ClassBuilder<PlayingScript>& b) {
  b.field("PlayingPanel", &PlayingScript::PlayingPanel)
      .field("GameController", &PlayingScript::GameController)
      .field("blackPanel", &PlayingScript::blackPanel)
      .field("StarCount", &PlayingScript::StarCount)
      .op("PlayUI", &PlayingScript::PlayUI)
      .op("Pause", &PlayingScript::Pause)
      .op("Star", &PlayingScript::Star);
}

namespace {

std::optional<std::int32_t> parseInt(const std::string& text) {
  std::int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The score as the HUD shows it.
std::int32_t shownScore(eng::Engine& engine) {
  eng::GameObject* display = HUD::Instance(engine)._scoreDisplay.get();
  eng::Text* label = display ? labelOf(*display) : nullptr;
  if (!label) throw eng::SetupError("the HUD has no score display to rate");
  auto score = parseInt(label->text);
  if (!score) throw eng::SetupError("the score display reads \"" + label->text + "\", which is no number");
  return *score;
}

}  // namespace

void PlayingScript::awake() {
  Instance(engine()) = this;
  eng::requireField(*this, PlayingPanel, "PlayingPanel");
  eng::requireField(*this, GameController, "GameController");
  eng::requireField(*this, blackPanel, "blackPanel");
  WorldEvents::of(engine()).BlackOverlay.subscribe(*this, [this] { blackPanel->setActive(true); });
}

void PlayingScript::fixedUpdate() {
  if (PlayingScript* p = Instance(engine()).get())
    if (eng::GameObject* panel = p->blackPanel.get()) panel->setActive(false);
}

void PlayingScript::PlayUI(int) {
  PlayingPanel->setActive(true);
  GameController->setActive(true);
  HUD::Instance(engine()).ResetScore();
  // The screens the world's outcomes open: without them no level can run.
  screenInstance(GameoverScript::Instance(engine()));
  screenInstance(LevelCompleteScript::Instance(engine()));
  GameWorldVorrel::Instance(engine()).TivGameWordUI();
  blackPanel->setActive(false);
}

void PlayingScript::Pause() {
  playClickSound(engine());
  screenInstance(PauseScript::Instance(engine())).PauseUI();
}

std::int32_t PlayingScript::StarsFor(std::int32_t score, std::int32_t reference) {
  const auto third = static_cast<float>(reference / 3);
  const auto s = static_cast<float>(score);
  if (s <= third) return 1;
  if (s <= 2 * third) return 2;
  return 3;
}

void PlayingScript::Star() {
  const std::int32_t m = screenInstance(NewLevelScript::Instance(engine())).MapCounter;
  const NewParentScript& grid = screenInstance(NewParentScript::Instance(engine()));
  const std::int32_t l = grid.Counter;
  eng::GameObject& entry = CurrentLevelEntry(engine());
  auto* manager = entry.getComponent<LevelManager>();
  if (!manager) throw eng::SetupError("the level entry \"" + entry.name() + "\" has no LevelManager");
  const auto reference = parseInt(manager->Score_Count);
  if (!reference)
    throw eng::SetupError("the reference score of \"" + entry.name() + "\" reads \"" + manager->Score_Count +
                          "\", which is no number");
  const std::int32_t score = shownScore(engine());
  StarCount = StarsFor(score, *reference);
  if (const DailyChoice& daily = DailyChoice::of(engine()); daily.chosen())
    return daily_keys::save(engine().store(), daily.date, StarCount, score);
  const auto levels = static_cast<std::int32_t>(grid.levelButtons(m).childCount());
  progress_keys::save(engine().store(), {.map = m, .level = l, .levels = levels, .stars = StarCount, .score = score});
}
