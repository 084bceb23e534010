#pragma once
// The game's few calls into Android's Java side (the current activity's share
// sheet). Elsewhere the bridge is absent: available() is false and every call
// does nothing and reports false. Each platform links its own implementation.
#include <string_view>

namespace eng {

class JavaBridge {
 public:
  bool available() const;
  // Offers a short text to the system's share sheet; false when it could not be offered.
  bool shareText(std::string_view text);
};

}  // namespace eng
