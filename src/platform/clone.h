#pragma once
#include <memory>

#include "platform/game_object.h"

namespace eng {

// A deep copy outside any scene: objects, components and their declared fields.
// References that pointed inside the original now point inside the copy.
std::unique_ptr<GameObject> cloneTree(const GameObject& original);

}  // namespace eng
