/*
 * Words the errors for missing scene content and throws them as SetupError, so neither function
 * returns.
 */
#include "platform/setup_error.h"

#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace eng {

void missingField(const Component& owner, std::string_view field) {
  throw SetupError("scene \"" + owner.engine().scenes().activeSceneName() + "\": " + owner.classInfo().name() +
                   " on \"" + owner.gameObject().name() + "\" needs \"" + std::string(field) + "\" set to an object");
}

// For "the level entry", an object Start and class Door, it reads: the level entry "Start" has no
// Door.
void missingComponent(const GameObject& object, std::string_view what, std::string_view className) {
  throw SetupError(std::string(what) + " \"" + object.name() + "\" has no " + std::string(className));
}

}  // namespace eng
