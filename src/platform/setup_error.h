#pragma once
// Scene content a component cannot run without. Raised where it is found missing
// and not caught by the game: the program reports it and ends.
#include <stdexcept>
#include <string_view>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace eng {

class SetupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Names the scene, the object, the component's class and the field.
[[noreturn]] void missingField(const Component& owner, std::string_view field);

template <class T>
void requireField(const Component& owner, const Ref<T>& value, std::string_view field) {
  if (!value) missingField(owner, field);
}

// `what` names the object for the player ("the level entry"); the message gives its name too.
[[noreturn]] void missingComponent(const GameObject& object, std::string_view what, std::string_view className);

// The T on `object`. `className` names an interface by the component that implements it.
template <class T>
T& requireComponent(const GameObject& object, std::string_view what, std::string_view className = T::kClassName) {
  if (T* found = object.getComponent<T>()) return *found;
  missingComponent(object, what, className);
}

}  // namespace eng
