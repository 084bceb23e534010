#pragma once
// The builder side of reflection, for the .cpp files that define a class's
// `describe`: how a declared field is read from data, copied by a clone and
// re-pointed afterwards, and how an operation is called by name. Headers include
// platform/reflection.h only, so they do not pull the JSON library in.
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/codec.h"
#include "platform/reflection.h"
#include "platform/resource_codec.h"

namespace eng {

template <class T>
template <class F, class C>
ClassBuilder<T>& ClassBuilder<T>::field(std::string_view name, F C::*member, FieldRule rule) {
  static_assert(std::is_base_of_v<C, T>);
  if constexpr (!requires(const F& v) {
                  v.size();
                  v[0] == nullptr;
                })
    if (rule.needsEntries) throw std::logic_error(std::string(name) + " is not a list of references");
  info_.addField({std::string(name),
                  [member, rule](Component& c, const Json& j, LoadContext& ctx, const JsonPath& at) {
                    F& value = static_cast<T&>(c).*member;
                    Codec<F>::read(j, value, ctx, at);
                    detail::checkRule(value, rule, ctx, at);
                  },
                  [member](const Component& from, Component& to) {
                    static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
                  },
                  [member](Component& c, const CloneMap& map) { Codec<F>::remap(static_cast<T&>(c).*member, map); }});
  return *this;
}

template <class T>
template <class C>
ClassBuilder<T>& ClassBuilder<T>::op(std::string_view name, void (C::*fn)()) {
  static_assert(std::is_base_of_v<C, T>);
  info_.addOp({std::string(name), false, [fn](Component& c, int) { (static_cast<T&>(c).*fn)(); }});
  return *this;
}

template <class T>
template <class C>
ClassBuilder<T>& ClassBuilder<T>::op(std::string_view name, void (C::*fn)(int)) {
  static_assert(std::is_base_of_v<C, T>);
  info_.addOp({std::string(name), true, [fn](Component& c, int v) { (static_cast<T&>(c).*fn)(v); }});
  return *this;
}

template <class T>
template <class C>
ClassBuilder<T>& ClassBuilder<T>::op(std::string_view name, void (C::*fn)(bool)) {
  static_assert(std::is_base_of_v<C, T>);
  info_.addOp({std::string(name), true, [fn](Component& c, int v) { (static_cast<T&>(c).*fn)(v != 0); }});
  return *this;
}

}  // namespace eng
