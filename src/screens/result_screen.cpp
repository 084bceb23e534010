/*
 * Ties a result panel to the world's events and opens it: `listen` subscribes the hiding and the
 * opening, and `show` makes the panel clear and leaves the later darkening to a coroutine.
 */
#include "screens/result_screen.h"

#include "platform/adverts.h"
#include "platform/routine.h"
#include "platform/widgets.h"

namespace result_screen {

namespace {

// The panel comes by value so that the coroutine holds its own Ref across the wait; it is looked
// up afterwards, as it may be gone by then.
eng::Routine darken(eng::Ref<eng::GameObject> panel) {
  co_await eng::seconds(0.5f);
  if (eng::GameObject* p = panel.get())
    if (auto* image = p->getComponent<eng::Image>()) image->color = {0, 0, 0, 120.0f / 255.0f};
}

}  // namespace

void listen(eng::Component& screen, const eng::Ref<eng::GameObject>& panel,
            std::initializer_list<WorldEvent<>*> outcomes, std::function<void()> open) {
  // The handler keeps a reference to the caller's `panel`, not a copy, so that Ref must outlive
  // the subscription.
  WorldEvents::of(screen.engine()).LevelSetUp.subscribe(screen, [&panel] {
    if (eng::GameObject* p = panel.get()) p->setActive(false);
  });
  for (WorldEvent<>* outcome : outcomes) outcome->subscribe(screen, open);
}

void askForAdvert(eng::Engine& engine) {
  if (auto* ads = engine.module<eng::AdvertService>()) ads->ShowInterstitial();
}

void show(eng::Component& screen, const eng::Ref<eng::GameObject>& panel) {
  eng::GameObject& p = *panel.get();
  p.setActive(true);
  if (auto* image = p.getComponent<eng::Image>()) image->color = {0, 0, 0, 0};
  screen.StartCoroutine(darken(panel));
}

}  // namespace result_screen
