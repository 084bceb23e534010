#pragma once
// What the two result screens share: how they listen to the world's outcomes,
// the advert asked for as they open, and their panel's fade from clear to
// translucent black.
#include <functional>
#include <initializer_list>

#include "platform/engine.h"
#include "platform/reflection.h"
#include "world/world_events.h"

namespace result_screen {

// The panel closes whenever a level is set up; each of `outcomes` calls `open`.
// A screen without its panel has nothing to show.
void listen(eng::Component& screen, const eng::Ref<eng::GameObject>& panel,
            std::initializer_list<WorldEvent<>*> outcomes, std::function<void()> open);

// The game goes on the same whether an advert was shown or not.
void askForAdvert(eng::Engine& engine);

// Up and clear, then translucent black half a second later.
void show(eng::Component& screen, const eng::Ref<eng::GameObject>& panel);

}  // namespace result_screen
