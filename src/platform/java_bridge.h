#pragma once
// Android's Java side, reached the way the platform's bridge does: classes by
// name, objects of them, static fields, method calls and the running activity.
// Every reference is released when its holder goes, on failures too. Elsewhere
// there is no Java side: runsOnAndroid() is false and every call does nothing.
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

bool runsOnAndroid();

class JavaObject;
// A method argument: a Java string made from the text, or an object.
using JavaArg = std::variant<std::string, const JavaObject*>;

// A local reference to a Java object; empty when none came back.
class JavaObject {
 public:
  struct Ref;  // the platform's reference
  JavaObject() = default;
  explicit JavaObject(std::shared_ptr<Ref> ref) : ref_(std::move(ref)) {}

  // Calls a method that returns an object (released when the result goes).
  JavaObject call(std::string_view method, const std::vector<JavaArg>& args);
  // Calls a method that returns nothing.
  void callVoid(std::string_view method, const std::vector<JavaArg>& args);
  const std::shared_ptr<Ref>& ref() const { return ref_; }

 private:
  std::shared_ptr<Ref> ref_;
};

// A Java class found by its dotted name.
class JavaClass {
 public:
  explicit JavaClass(std::string_view name);
  // A new object made with the class's constructor that takes nothing.
  JavaObject newObject() const;
  // The value of a static field of type String.
  std::string staticString(std::string_view field) const;

 private:
  std::shared_ptr<JavaObject::Ref> ref_;
};

// The activity of the running application, as the engine's Android player holds it.
JavaObject currentActivity();

}  // namespace eng
