// Every platform but Android: there is no Java side to call.
#include "platform/java_bridge.h"

namespace eng {

bool runsOnAndroid() { return false; }

JavaObject JavaObject::call(std::string_view, const std::vector<JavaArg>&) { return {}; }

void JavaObject::callVoid(std::string_view, const std::vector<JavaArg>&) {}

JavaClass::JavaClass(std::string_view) {}

JavaObject JavaClass::newObject() const { return {}; }

std::string JavaClass::staticString(std::string_view) const { return {}; }

JavaObject currentActivity() { return {}; }

}  // namespace eng
