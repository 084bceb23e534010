#pragma once
#include "platform/game_object.h"
#include "presentation/shake.h"

// A locked map or level answers a press with a shake (the press's click is played already).
inline void shakeLocked(eng::GameObject& button) {
  if (auto* shake = button.getComponent<Shake>()) shake->Play();
}
