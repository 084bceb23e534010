#pragma once
// Each component class declares its data fields and its callable operations once:
//
//   class Bird : public eng::Component {            // bird.h
//     ENG_COMPONENT(Bird, eng::Component)
//     static void describe(eng::ClassBuilder<Bird>& b);
//   };
//
//   #include "platform/class_builder.h"             // bird.cpp
//   void Bird::describe(eng::ClassBuilder<Bird>& b) {
//     b.field("_dragRadius", &Bird::_dragRadius).op("Explode", &Bird::Explode);
//   }
//
// Data sets fields by those names, clones copy them, and calls by name find the
// operations. A subclass inherits its base's fields and operations.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/codec_fwd.h"
#include "platform/component.h"
#include "platform/op_name.h"

namespace eng {

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const Json&, LoadContext&, const JsonPath& at)> read;
  std::function<void(const Component& from, Component& to)> copy;
  std::function<void(Component&, const CloneMap&)> remap;
};

struct OpInfo {
  std::string name;
  bool takesInt = false;
  std::function<void(Component&, int)> call;
};

class ClassInfo {
 public:
  ClassInfo(std::string name, const ClassInfo* base, std::type_index type, std::unique_ptr<Component> (*factory)(),
            unsigned phases);

  const std::string& name() const { return name_; }
  const ClassInfo* base() const { return base_; }
  std::type_index type() const { return type_; }
  bool isA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base_)
      if (c == &other) return true;
    return false;
  }
  // Null for abstract classes, which data cannot name.
  std::unique_ptr<Component> create() const { return create_ ? create_() : nullptr; }
  // PhaseBits of the per-frame steps the class overrides.
  unsigned phases() const { return phases_; }

  const FieldInfo* field(std::string_view name) const;
  const std::vector<FieldInfo>& fields() const { return fields_; }
  const OpInfo* op(OpName name) const;

  void addField(FieldInfo f);
  void addOp(OpInfo op);

 private:
  std::string name_;
  const ClassInfo* base_;
  std::type_index type_;
  std::unique_ptr<Component> (*create_)();
  unsigned phases_;
  std::vector<FieldInfo> fields_;
  std::unordered_map<std::uint64_t, OpInfo> ops_;
};

// Declares a class's fields and operations. The definitions are in
// platform/class_builder.h, which the .cpp file that defines `describe` includes.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // Data must keep to `rule`: limits on each number the field holds, or a list that needs entries.
  template <class F, class C>
  ClassBuilder& field(std::string_view name, F C::*member, FieldRule rule = {});
  template <class C>
  ClassBuilder& op(std::string_view name, void (C::*fn)());
  template <class C>
  ClassBuilder& op(std::string_view name, void (C::*fn)(int));
  template <class C>
  ClassBuilder& op(std::string_view name, void (C::*fn)(bool));

 private:
  ClassInfo& info_;
};

template <class T>
const ClassInfo& classInfoOf();

// A class that declares itself with ENG_COMPONENT, not one that only inherits its base's declaration.
template <class T>
concept DeclaredComponent = requires {
  requires std::is_same_v<decltype(&T::classInfo), const ClassInfo& (T::*)() const>;
};

namespace detail {
template <class T>
concept HasOwnDescribe = requires(ClassBuilder<T>& b) {
  T::describe(b);
}
&&std::is_same_v<decltype(&T::describe), void (*)(ClassBuilder<T>&)>;

template <class T>
ClassInfo makeClassInfo() {
  const ClassInfo* base = nullptr;
  if constexpr (!std::is_void_v<typename T::Base>) base = &classInfoOf<typename T::Base>();
  std::unique_ptr<Component> (*create)() = nullptr;
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  ClassInfo info(T::kClassName, base, typeid(T), create, overriddenPhases<T>());
  if constexpr (HasOwnDescribe<T>) {
    ClassBuilder<T> builder(info);
    T::describe(builder);
  }
  return info;
}
}  // namespace detail

// Built on first use and never changed afterwards.
template <class T>
const ClassInfo& classInfoOf() {
  static const ClassInfo info = detail::makeClassInfo<T>();
  return info;
}

// Data names component classes; the program registers each class it uses.
class ClassRegistry {
 public:
  template <class T>
  void add() {
    add(classInfoOf<T>());
  }
  void add(const ClassInfo& info);
  const ClassInfo* find(std::string_view name) const;

 private:
  std::map<std::string, const ClassInfo*, std::less<>> byName_;
};

}  // namespace eng

#define ENG_COMPONENT(Class, BaseClass)             \
 public:                                            \
  using Base = BaseClass;                           \
  static constexpr const char* kClassName = #Class; \
  const ::eng::ClassInfo& classInfo() const override { return ::eng::classInfoOf<Class>(); }
