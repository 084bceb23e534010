#pragma once
#include "platform/widgets.h"

// The text label an interface rectangle carries: its own, or its first child's;
// found whether or not it is shown, as labels are filled in before panels open.
inline eng::Text* labelOf(eng::GameObject& rect) {
  if (auto* own = rect.getComponent<eng::Text>()) return own;
  for (std::size_t i = 0; i < rect.childCount(); ++i)
    if (auto* text = rect.child(i).getComponent<eng::Text>()) return text;
  return nullptr;
}
