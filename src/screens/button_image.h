#pragma once
// The picture of a map or level button, which says whether it is open.
#include "platform/game_object.h"
#include "platform/setup_error.h"
#include "platform/widgets.h"

inline eng::Image& buttonImage(const eng::GameObject& button) {
  return eng::requireComponent<eng::Image>(button, "the button");
}
