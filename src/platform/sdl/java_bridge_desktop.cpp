// Every platform but Android: there is no Java side to call.
#include "platform/java_bridge.h"

namespace eng {

bool JavaBridge::available() const { return false; }

bool JavaBridge::shareText(std::string_view) { return false; }

}  // namespace eng
