#pragma once
// What the two result screens share: the advert asked for as they open, and
// their panel's fade from clear to translucent black.
#include "platform/adverts.h"
#include "platform/engine.h"
#include "platform/routine.h"
#include "platform/widgets.h"

namespace result_screen {

// The game goes on the same whether an advert was shown or not.
inline void askForAdvert(eng::Engine& engine) {
  if (auto* ads = engine.module<eng::AdvertService>()) ads->ShowInterstitial();
}

// Closed when a level is set up; a screen without its panel has nothing to close.
inline void close(const eng::Ref<eng::GameObject>& panel) {
  if (eng::GameObject* p = panel.get()) p->setActive(false);
}

inline void clear(eng::GameObject& panel) {
  if (auto* image = panel.getComponent<eng::Image>()) image->color = {0, 0, 0, 0};
}

inline eng::Routine darken(eng::Ref<eng::GameObject> panel) {
  co_await eng::seconds(0.5f);
  if (eng::GameObject* p = panel.get())
    if (auto* image = p->getComponent<eng::Image>()) image->color = {0, 0, 0, 120.0f / 255.0f};
}

}  // namespace result_screen
