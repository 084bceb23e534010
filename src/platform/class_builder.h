#pragma once
// The builder side of reflection, for the .cpp files that define a class's
// `describe`: how a declared field is read from data, copied by a clone and
// re-pointed afterwards, and how an operation is called by name. Headers include
// platform/reflection.h only, so they do not pull the JSON library in.
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/codec.h"
#include "platform/reflection.h"
#include "platform/resource_codec.h"

namespace eng {

template <class T>
template <class F, class C>
ClassBuilder<T>& ClassBuilder<T>::field(std::string_view name, F C::*member) {
  static_assert(std::is_base_of_v<C, T>);
  info_.addField({std::string(name),
                  [member](Component& c, const Json& j, LoadContext& ctx, const std::string& at) {
                    Codec<F>::read(j, static_cast<T&>(c).*member, ctx, at);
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
