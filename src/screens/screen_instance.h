#pragma once
// A screen the caller hands over to; a scene without it cannot run the flow.
#include <string>

#include "platform/ref.h"
#include "platform/setup_error.h"

template <class Screen>
Screen& screenInstance(const eng::Ref<Screen>& instance) {
  if (!instance) throw eng::SetupError(std::string("the scene needs a ") + Screen::kClassName);
  return *instance.get();
}
