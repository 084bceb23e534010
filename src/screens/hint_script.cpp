#include "screens/hint_script.h"

#include <string>
#include <vector>

#include "pieces/bird.h"
#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/setup_error.h"
#include "platform/store.h"
#include "presentation/label.h"
#include "screens/click_sound.h"
#include "screens/hint_path.h"
#include "screens/level_grid.h"
#include "screens/level_manager.h"
#include "screens/level_trees.h"
#include "screens/map_screen.h"
#include "screens/progress_keys.h"
#include "screens/screen_instance.h"
#include "screens/shot_player.h"
#include "world/game_world.h"
#include "world/world_events.h"

void HintScript::describe(eng::ClassBuilder<HintScript>& b) {
  using H = HintScript;
  b.field("HintButton", &H::HintButton)
      .field("HintWords", &H::HintWords)
      .field("HintPath", &H::HintPath)
      .field("_failsBeforeHint", &H::_failsBeforeHint)
      .field("_stepsBetweenDots", &H::_stepsBetweenDots)
      .field("_ground", &H::_ground)
      .op("Hint", &H::Hint);
}

namespace {

std::string failsKey() {
  return progress_keys::Fails(screenInstance(NewLevelScript::Instance).MapCounter,
                              screenInstance(NewParentScript::Instance).Counter);
}

// The proven line of the level being played; empty where it has none.
std::vector<Shot> provenLine() {
  std::vector<Shot> line;
  if (!HasLevelTrees()) return line;
  if (const auto* manager = CurrentLevelEntry().getComponent<LevelManager>())
    for (const std::string& text : manager->Hint)
      if (auto shot = parseShot(text)) line.push_back(*shot);
  return line;
}

void setWords(const eng::Ref<eng::GameObject>& words, const std::string& value) {
  if (eng::GameObject* w = words.get()) {
    w->setActive(!value.empty());
    if (eng::Text* label = labelOf(*w)) label->text = value;
  }
}

}  // namespace

void HintScript::awake() {
  eng::requireField(*this, HintButton, "HintButton");
  eng::requireField(*this, HintPath, "HintPath");
  if (HintPath->childCount() < 2) throw eng::SetupError("the hint's path needs dots and a tap mark");
  WorldEvents& events = WorldEvents::of(engine());
  events.LevelSetUp.subscribe(*this, [this] { levelSetUp(); });
  events.LevelFailed.subscribe(*this, [this] { failed(); });
  events.LevelGivenUp.subscribe(*this, [this] { failed(); });
  events.LevelCleared.subscribe(*this, [this] { cleared(); });
}

void HintScript::levelSetUp() {
  hidePath();
  const bool due =
      HasLevelTrees() && progress_keys::read(engine().store(), failsKey()) >= _failsBeforeHint && !provenLine().empty();
  HintButton->setActive(due);
}

void HintScript::failed() {
  if (!HasLevelTrees()) return;
  const std::string key = failsKey();
  engine().store().setInt(key, progress_keys::read(engine().store(), key) + 1);
}

void HintScript::cleared() {
  if (!HasLevelTrees()) return;
  // A level never failed keeps no count.
  const std::string key = failsKey();
  if (progress_keys::read(engine().store(), key) != 0) engine().store().setInt(key, 0);
}

void HintScript::hidePath() {
  shown_ = false;
  shownFor_ = nullptr;
  for (std::size_t i = 0; i < HintPath->childCount(); ++i) HintPath->child(i).setActive(false);
  setWords(HintWords, "");
}

void HintScript::update() {
  if (!shown_) return;
  const BirdVorrel* bird = shownFor_.get();
  if (!bird || bird->IsFlying || bird->OutOfSlingShot) hidePath();
}

void HintScript::Hint() {
  playClickSound();
  hidePath();
  GameWorldVorrel& world = GameWorldVorrel::Instance();
  BirdVorrel* bird = world.GetCurrentBird();
  const std::vector<Shot> line = provenLine();
  if (!bird || line.empty()) return;
  // The shot of the bird on the slingshot; once the line is spent, the line again from its start.
  const auto launched = static_cast<std::size_t>(std::max(0, world._birdsAtStart - world.GetBirdsAvailableAmount()));
  const Shot& shot = line[launched % line.size()];
  const eng::Vec2 pull{shot.dx, shot.dy};
  const eng::Rigidbody2D& body = bird->rigidBody();
  Flight flight;
  flight.start = world.SelectPosition().xy() + pull;
  flight.velocity = -pull * (bird->_launchForce / body.mass());
  flight.gravity = engine().module<eng::PhysicsWorld>()->gravity() * bird->_launchGravity;
  flight.drag = body.linearDrag();
  flight.step = engine().time().fixedDeltaTime();
  const std::size_t dots = HintPath->childCount() - 1;
  const std::vector<eng::Vec2> points = flightPoints(flight, _stepsBetweenDots, dots);
  for (std::size_t i = 0; i < dots && points[i].y >= _ground; ++i) {
    eng::GameObject& dot = HintPath->child(i);
    dot.setPosition({points[i].x, points[i].y, dot.position().z});
    dot.setActive(true);
  }
  if (shot.tapAfter) {
    const int steps = static_cast<int>(*shot.tapAfter / flight.step + 0.5f);
    const eng::Vec2 at = flightPoints(flight, steps, 2).back();
    eng::GameObject& mark = HintPath->child(dots);
    mark.setPosition({at.x, at.y, mark.position().z});
    mark.setActive(true);
  }
  setWords(HintWords, shot.tapAfter ? "Pull to the first dot, let go, tap at the gold one" : "Pull the bird to the first dot, let go");
  shownFor_ = bird;
  shown_ = true;
}
