#pragma once
// Scene content a component cannot run without. Raised where it is found missing
// and not caught by the game: the program reports it and ends.
#include <stdexcept>
#include <string_view>

#include "platform/component.h"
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

}  // namespace eng
