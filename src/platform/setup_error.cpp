#include "platform/setup_error.h"

#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace eng {

void missingField(const Component& owner, std::string_view field) {
  throw SetupError("scene \"" + owner.engine().scenes().activeSceneName() + "\": " + owner.classInfo().name() +
                   " on \"" + owner.gameObject().name() + "\" needs \"" + std::string(field) + "\" set to an object");
}

}  // namespace eng
