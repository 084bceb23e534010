#pragma once
// Reading typed fields from JSON data, and re-pointing references after a clone.
// Facilities add codecs for their own types by specialising Codec<T>.
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/codec_fwd.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace eng {

class ResourceStore;

// Old-to-new object and component addresses of one clone.
class CloneMap {
 public:
  void add(const GameObject& from, GameObject& to) { map_[&from] = &to; }
  void add(const Component& from, Component& to) { map_[&from] = &to; }
  GameObject* find(const GameObject* from) const { return static_cast<GameObject*>(lookup(from)); }
  Component* find(const Component* from) const { return static_cast<Component*>(lookup(from)); }

 private:
  void* lookup(const void* p) const {
    auto it = map_.find(p);
    return it == map_.end() ? nullptr : it->second;
  }
  std::unordered_map<const void*, void*> map_;
};

class LoadContext {
 public:
  LoadContext(std::string file, ResourceStore* resources) : file_(std::move(file)), resources_(resources) {}

  const std::string& file() const { return file_; }
  [[noreturn]] void fail(const std::string& at, const std::string& problem) const;
  ResourceStore& resources() const;

  // Object references are resolved once the whole file is built.
  using Resolver = std::function<GameObject*(const std::string& path)>;
  void deferReference(std::string path, std::string at, std::function<void(GameObject&)> assign) {
    deferred_.push_back({std::move(path), std::move(at), std::move(assign)});
  }
  void resolveReferences(const Resolver& resolve);
  // Checks that run after references resolve (operation names on their targets).
  void deferCheck(std::function<void()> check) { checks_.push_back(std::move(check)); }

 private:
  struct Deferred {
    std::string path, at;
    std::function<void(GameObject&)> assign;
  };
  std::string file_;
  ResourceStore* resources_;
  std::vector<Deferred> deferred_;
  std::vector<std::function<void()>> checks_;
};

inline std::string jsonTypeName(const Json& j) { return j.type_name(); }

template <>
struct Codec<bool> {
  static void read(const Json& j, bool& out, LoadContext& ctx, const std::string& at) {
    if (!j.is_boolean()) ctx.fail(at, "expected true or false, found " + jsonTypeName(j));
    out = j.get<bool>();
  }
  static void remap(bool&, const CloneMap&) {}
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Codec<T> {
  static void read(const Json& j, T& out, LoadContext& ctx, const std::string& at) {
    if (!j.is_number_integer()) ctx.fail(at, "expected an integer, found " + jsonTypeName(j));
    if constexpr (std::is_unsigned_v<T>)
      if (j.get<std::int64_t>() < 0) ctx.fail(at, "expected a non-negative integer");
    out = j.get<T>();
  }
  static void remap(T&, const CloneMap&) {}
};

template <>
struct Codec<float> {
  static void read(const Json& j, float& out, LoadContext& ctx, const std::string& at) {
    if (!j.is_number()) ctx.fail(at, "expected a number, found " + jsonTypeName(j));
    out = j.get<float>();
  }
  static void remap(float&, const CloneMap&) {}
};

template <>
struct Codec<std::string> {
  static void read(const Json& j, std::string& out, LoadContext& ctx, const std::string& at) {
    if (!j.is_string()) ctx.fail(at, "expected a string, found " + jsonTypeName(j));
    out = j.get<std::string>();
  }
  static void remap(std::string&, const CloneMap&) {}
};

namespace detail {
template <std::size_t Max>
std::array<float, Max> readNumbers(const Json& j, std::size_t min, LoadContext& ctx, const std::string& at,
                                   const char* what) {
  if (!j.is_array() || j.size() < min || j.size() > Max)
    ctx.fail(at, std::string("expected ") + what + ", found " +
                     (j.is_array() ? "an array of " + std::to_string(j.size()) : jsonTypeName(j)));
  std::array<float, Max> v{};
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) ctx.fail(at + "/" + std::to_string(i), "expected a number");
    v[i] = j[i].get<float>();
  }
  return v;
}
}  // namespace detail

template <>
struct Codec<Vec2> {
  static void read(const Json& j, Vec2& out, LoadContext& ctx, const std::string& at) {
    auto v = detail::readNumbers<2>(j, 2, ctx, at, "[x, y]");
    out = {v[0], v[1]};
  }
  static void remap(Vec2&, const CloneMap&) {}
};

template <>
struct Codec<Vec3> {
  // [x, y] leaves z at 0.
  static void read(const Json& j, Vec3& out, LoadContext& ctx, const std::string& at) {
    auto v = detail::readNumbers<3>(j, 2, ctx, at, "[x, y] or [x, y, z]");
    out = {v[0], v[1], v[2]};
  }
  static void remap(Vec3&, const CloneMap&) {}
};

template <>
struct Codec<Color> {
  // [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
  static void read(const Json& j, Color& out, LoadContext& ctx, const std::string& at);
  static void remap(Color&, const CloneMap&) {}
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static void read(const Json& j, T& out, LoadContext& ctx, const std::string& at) {
    if constexpr (requires { EnumNames<T>::names; }) {
      if (j.is_string()) {
        const auto& names = EnumNames<T>::names;
        for (std::size_t i = 0; i < std::size(names); ++i)
          if (names[i] == j.get<std::string>()) {
            out = static_cast<T>(i);
            return;
          }
        ctx.fail(at, "unknown value \"" + j.get<std::string>() + "\"");
      }
    }
    if (!j.is_number_integer()) ctx.fail(at, "expected an enumeration value, found " + jsonTypeName(j));
    out = static_cast<T>(j.get<std::int64_t>());
  }
  static void remap(T&, const CloneMap&) {}
};

template <class T>
struct Codec<std::vector<T>> {
  static void read(const Json& j, std::vector<T>& out, LoadContext& ctx, const std::string& at) {
    if (!j.is_array()) ctx.fail(at, "expected an array, found " + jsonTypeName(j));
    out.assign(j.size(), T{});
    for (std::size_t i = 0; i < j.size(); ++i) Codec<T>::read(j[i], out[i], ctx, at + "/" + std::to_string(i));
  }
  static void remap(std::vector<T>& v, const CloneMap& map) {
    for (auto& e : v) Codec<T>::remap(e, map);
  }
};

template <Record T>
struct Codec<T> {
  static void read(const Json& j, T& out, LoadContext& ctx, const std::string& at) {
    if (!j.is_object()) ctx.fail(at, "expected an object, found " + jsonTypeName(j));
    for (auto& [key, value] : j.items()) {
      bool known = false;
      std::apply(
          [&](auto&... f) {
            ((key == f.name ? (known = true, readField(value, out.*(f.member), ctx, at + "/" + key)) : void()), ...);
          },
          T::kFields);
      if (!known) ctx.fail(at + "/" + key, "unknown field");
    }
  }
  static void remap(T& v, const CloneMap& map) {
    std::apply(
        [&](auto&... f) { (Codec<std::remove_cvref_t<decltype(v.*(f.member))>>::remap(v.*(f.member), map), ...); },
        T::kFields);
  }

 private:
  template <class F>
  static void readField(const Json& j, F& field, LoadContext& ctx, const std::string& at) {
    Codec<F>::read(j, field, ctx, at);
  }
};

// A reference to an object of the same file, by its path of names from the top
// ("Canvas/Panel"); null for none. A component reference takes that object's component.
template <class T>
struct Codec<Ref<T>> {
  static void read(const Json& j, Ref<T>& out, LoadContext& ctx, const std::string& at) {
    out = nullptr;
    if (j.is_null()) return;
    if (!j.is_string()) ctx.fail(at, "expected an object path or null, found " + jsonTypeName(j));
    ctx.deferReference(j.get<std::string>(), at, [&out, &ctx, at](GameObject& target) {
      if constexpr (std::is_same_v<T, GameObject>) {
        out = &target;
      } else {
        T* c = target.getComponent<T>();
        if (!c) ctx.fail(at, "object \"" + target.name() + "\" has no " + T::kClassName);
        out = c;
      }
    });
  }
  static void remap(Ref<T>& ref, const CloneMap& map) {
    if (T* old = ref.get()) {
      if constexpr (std::is_same_v<T, GameObject>) {
        if (GameObject* n = map.find(old)) ref = n;
      } else {
        if (Component* n = map.find(static_cast<const Component*>(old))) ref = static_cast<T*>(n);
      }
    }
  }
};

}  // namespace eng
